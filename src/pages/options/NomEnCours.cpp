/*
 * An application-wide key filter that is tied to one tree and owned by it, so it is destroyed with
 * the tree. It handles Return, Enter and Escape only when they reach a QLineEdit sitting on the
 * tree's viewport, which is the in-place editor. Enter commits the text and closes the editor,
 * while Escape closes it with the old value restored. Either key is consumed.
 */
#include "pages/options/NomEnCours.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

class TFiltreNomEnCours : public QObject {
public:
    explicit TFiltreNomEnCours(QTreeWidget& arbre) : QObject(&arbre), FArbre(arbre) {}

    bool eventFilter(QObject* cible, QEvent* event) override
    {
        // Key releases and all other events pass on untouched.
        if (event->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent*>(event)->key();
        auto* editeur = qobject_cast<QLineEdit*>(cible);
        if ((touche != Qt::Key_Return && touche != Qt::Key_Enter && touche != Qt::Key_Escape) || !editeur ||
            editeur->parentWidget() != FArbre.viewport())
            return false;
        QAbstractItemDelegate* delegue = FArbre.itemDelegate();
        if (touche != Qt::Key_Escape)
            emit delegue->commitData(editeur);
        // Escape asks the delegate to revert, and Enter closes with no hint after the commit.
        emit delegue->closeEditor(editeur, touche == Qt::Key_Escape ? QAbstractItemDelegate::RevertModelCache
                                                                    : QAbstractItemDelegate::NoHint);
        return true;
    }

private:
    QTreeWidget& FArbre;
};

} // namespace

void GardeNomEnCours(QTreeWidget& arbre)
{
    // Installed after the windows' own Enter and Escape handling, so seen before it.
    QCoreApplication::instance()->installEventFilter(new TFiltreNomEnCours(arbre));
}
