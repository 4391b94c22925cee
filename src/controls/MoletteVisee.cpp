#include "controls/MoletteVisee.h"

#include "controls/SelectionTotale.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <optional>

namespace {

// Whether the wheel changes the value of W: a combo box, a spin or date box,
// a slider; not a scroll bar, which is what the wheel is for.
bool MoletteChangeValeur(const QWidget& W)
{
    return qobject_cast<const QComboBox*>(&W) != nullptr || qobject_cast<const QAbstractSpinBox*>(&W) != nullptr ||
           (qobject_cast<const QAbstractSlider*>(&W) != nullptr && qobject_cast<const QScrollBar*>(&W) == nullptr);
}

// Whether the Tab key is being handled: the focus it moves is the user's.
// A hidden box hands the focus on with the same reason as Tab does.
class TToucheTab : public QObject {
public:
    static bool EnCours() { return Instance().FEnCours; }
    // Watches the keys from now on: before the first box is entered.
    static void Installe() { Instance(); }

    bool eventFilter(QObject* Objet, QEvent* Event) override
    {
        const QEvent::Type Type = Event->type();
        if (Type == QEvent::KeyPress) {
            const int Touche = static_cast<QKeyEvent*>(Event)->key();
            FEnCours = Touche == Qt::Key_Tab || Touche == Qt::Key_Backtab;
            // Over once the key has been handled: the next round of the loop.
            if (FEnCours)
                QMetaObject::invokeMethod(
                    this, [this] { FEnCours = false; }, Qt::QueuedConnection);
        } else if (Type == QEvent::KeyRelease || Type == QEvent::MouseButtonPress) {
            FEnCours = false;
        }
        return QObject::eventFilter(Objet, Event);
    }

private:
    static TToucheTab& Instance()
    {
        static TToucheTab* Filtre = [] {
            auto* f = new TToucheTab;
            f->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(f);
            return f;
        }();
        return *Filtre;
    }

    bool FEnCours = false;
};

// Whether the focus coming in this way is the user entering the box: his
// click, Tab, Shift+Tab or a shortcut; not a focus handed over by a tab
// switch, a box hidden or the program. Empty: the window or a menu giving
// it back, the box is as entered or not as it was.
std::optional<bool> EntreeUtilisateur(const QFocusEvent& Event)
{
    if (FocusAvecLaFenetre(Event))
        return std::nullopt;
    switch (Event.reason()) {
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return TToucheTab::EnCours();
    default:
        return false;
    }
}

// A box that a wheel turn would give the focus to would then take that turn.
void SansFocusALaMolette(QWidget& W)
{
    if (W.focusPolicy() == Qt::WheelFocus && MoletteChangeValeur(W))
        W.setFocusPolicy(Qt::StrongFocus);
}

class TMoletteVisee : public QObject {
public:
    explicit TMoletteVisee(QObject* Parent) : QObject(Parent) { TToucheTab::Installe(); }

    void Surveille(QWidget& W)
    {
        // Installed again, a filter is moved rather than doubled.
        W.installEventFilter(this);
        SansFocusALaMolette(W);
        for (QWidget* Enfant : W.findChildren<QWidget*>()) {
            Enfant->installEventFilter(this);
            SansFocusALaMolette(*Enfant);
        }
    }

    bool eventFilter(QObject* Objet, QEvent* Event) override
    {
        auto* W = static_cast<QWidget*>(Objet);
        switch (Event->type()) {
        case QEvent::ChildAdded:
            // A child still being built: its kind is known at its polish.
            if (QObject* Enfant = static_cast<QChildEvent*>(Event)->child(); Enfant->isWidgetType())
                Surveille(*static_cast<QWidget*>(Enfant));
            break;
        case QEvent::Polish:
            SansFocusALaMolette(*W);
            break;
        case QEvent::FocusIn:
            // The list a combo box pops up is the box's own, still entered.
            if (W->window()->windowType() == Qt::Popup)
                break;
            if (const std::optional<bool> Utilisateur = EntreeUtilisateur(*static_cast<QFocusEvent*>(Event)))
                FEntree = *Utilisateur ? W : nullptr;
            break;
        case QEvent::MouseButtonPress:
            // A click on the box that already holds the focus enters it: no focus event tells it.
            if (QWidget* Boite = BoiteDe(*W); Boite != nullptr && TientFocus(*Boite))
                FEntree = Boite;
            break;
        case QEvent::Wheel:
            // Ignored, the turn goes on to the parents, up to the scrolling area.
            if (MoletteChangeValeur(*W) && !Entree(*W)) {
                Event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(Objet, Event);
    }

private:
    // The box W is or lies in (the edit of a spin box), none for another control.
    static QWidget* BoiteDe(QWidget& W)
    {
        for (QWidget* B = &W; B != nullptr && !B->isWindow(); B = B->parentWidget())
            if (MoletteChangeValeur(*B))
                return B;
        return nullptr;
    }

    static bool Dans(const QWidget& Boite, const QWidget* W)
    {
        return W != nullptr && (W == &Boite || Boite.isAncestorOf(W));
    }

    // The box holds the keyboard focus of its window, itself or through its edit.
    static bool TientFocus(const QWidget& Boite) { return Dans(Boite, Boite.window()->focusWidget()); }

    // The box holds the focus and the user entered it.
    bool Entree(const QWidget& Boite) const { return TientFocus(Boite) && Dans(Boite, FEntree.data()); }

    QPointer<QWidget> FEntree; // the box the user last entered
};

} // namespace

void MoletteAuxBoitesVisees(QWidget& Zone)
{
    (new TMoletteVisee(&Zone))->Surveille(Zone);
}
