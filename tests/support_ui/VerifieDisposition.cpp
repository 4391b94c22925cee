/*
 * Walks a widget tree and reports, as text lines, what would look broken on screen: a child laid
 * past its parent, two visible siblings over each other, or a text that does not fit the box its
 * control draws it in. VerifieDisposition builds one TVerificateur holding the caller's rules and
 * calls Verifie on the root. Verifie checks the widget's own text, then a grid's columns and rows,
 * and then recurses into each visible child that is not a window, unless the widget is one of Qt's
 * composite controls. Texts are measured with QFontMetrics in the control's font against the
 * content box its style computes. Each fault line starts with NomControle of the control, and the
 * lines are collected in Defauts in depth-first order.
 */
#include "support_ui/VerifieDisposition.h"

#include "controls/BoutonCoche.h"
#include "controls/ColorStringGrid.h"
#include "controls/ComboBox.h"
#include "controls/EditionFond.h"
#include "controls/ImageFond.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTreeWidget>

namespace testsupport {

// A panel that scrolls may be larger than the view it scrolls in.
bool DefileDansSaVue(const QWidget& enfant)
{
    // A widget without a parent cannot be the panel of a scrolled view.
    const QWidget* parent = enfant.parentWidget();
    if (parent == nullptr)
        return false;
    // Any child of a scroll area's viewport counts as the scrolled panel, so being larger than
    // that viewport is expected.
    if (const auto* zone = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
        if (zone->viewport() == parent)
            return true;
    // For a TFondScroll, only its Contenu counts; any other widget placed there gets false.
    if (const auto* fond = qobject_cast<const TFondScroll*>(parent->parentWidget()))
        return fond->Contenu() == &enfant;
    return false;
}

namespace {

// Returns the text the control shows, used to name it in fault lines. The first type that matches
// wins, and any type not listed gives an empty string.
std::string Texte(const QWidget& w)
{
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return l->text().toStdString();
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->text().toStdString();
    if (const auto* b = qobject_cast<const TBoutonModele*>(&w))
        return b->Caption();
    if (const auto* c = qobject_cast<const TBoutonCoche*>(&w))
        return c->Caption();
    if (const auto* e = qobject_cast<const TEdition2*>(&w))
        return e->Text();
    if (const auto* e = qobject_cast<const QLineEdit*>(&w))
        return e->displayText().toStdString();
    if (const auto* c = qobject_cast<const QComboBox*>(&w))
        return c->currentText().toStdString();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(&w))
        return s->text().toStdString();
    return {};
}

// A text shortened on purpose ends with an ellipsis; the whole of it must then
// be a tooltip away.
bool Elide(const QString& texte)
{
    // Only the single ellipsis character U+2026 is recognised; three separate dots are not.
    return texte.endsWith(QChar(0x2026));
}

// Qt's line edits keep this much space on each side of their text.
constexpr int MargeEdition = 2;

std::string Rect(const QRect& r)
{
    // For example, a rect at 10,20 of size 100 by 30 gives "(10,20 100x30)".
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
}

// Qt's own composite controls lay their parts out themselves: they are
// checked as one box, not looked into.
bool Compose(const QWidget& w)
{
    // QScrollArea is left out, so the panel it scrolls is still looked into; item views and other
    // scroll areas are not.
    return (qobject_cast<const QAbstractScrollArea*>(&w) != nullptr &&
            qobject_cast<const QScrollArea*>(&w) == nullptr) ||
           qobject_cast<const QAbstractSpinBox*>(&w) != nullptr || qobject_cast<const QComboBox*>(&w) != nullptr ||
           qobject_cast<const QAbstractSlider*>(&w) != nullptr || qobject_cast<const QTabBar*>(&w) != nullptr ||
           qobject_cast<const QMenuBar*>(&w) != nullptr || qobject_cast<const QAbstractButton*>(&w) != nullptr ||
           qobject_cast<const QLineEdit*>(&w) != nullptr || qobject_cast<const QStatusBar*>(&w) != nullptr;
}

// Holds the rules by reference and gathers Defauts across the whole recursive walk. One instance
// is made for each VerifieDisposition call.
class TVerificateur {
public:
    TVerificateur(const TReglesDisposition& regles) : FRegles(regles) {}

    void Verifie(const QWidget& w)
    {
        VerifieTexte(w);
        if (const auto* grille = qobject_cast<const TColorStringGrid*>(&w))
            VerifieGrille(*grille);
        // A composite control has already had its own text and grid checks; only its children are
        // skipped.
        if (Compose(w))
            return;
        std::vector<const QWidget*> enfants;
        for (const QObject* o : w.children()) {
            const auto* e = qobject_cast<const QWidget*>(o);
            // Windows, hidden children and children of zero size are left out. Geometry is in w's
            // coordinates, so it can be compared with w.rect().
            if (e == nullptr || e->isWindow() || !e->isVisible() || e->geometry().isEmpty())
                continue;
            enfants.push_back(e);
        }
        // A stack shows one page; its other children are its own business.
        const bool pile =
            qobject_cast<const QStackedWidget*>(&w) != nullptr || qobject_cast<const QTabWidget*>(&w) != nullptr;
        // Each pair is compared once, since j starts after i. The overlap is reported on the first
        // child and names the second, so three children that all overlap give three lines.
        for (size_t i = 0; i < enfants.size(); ++i) {
            const QWidget& e = *enfants[i];
            // The whole geometry must lie inside the parent, so a child at x = -1 is reported.
            if (!DefileDansSaVue(e) && !w.rect().contains(e.geometry()))
                Defaut(e, "dépasse de " + NomControle(w) + " " + Rect(e.geometry()) + " hors de " + Rect(w.rect()));
            for (size_t j = i + 1; j < enfants.size() && !pile; ++j) {
                const QWidget& f = *enfants[j];
                if (!e.geometry().intersects(f.geometry()))
                    continue;
                // The rule is asked in both orders, so it need not be symmetric. An empty function
                // allows no overlap.
                if (FRegles.RecouvrementVoulu && (FRegles.RecouvrementVoulu(e, f) || FRegles.RecouvrementVoulu(f, e)))
                    continue;
                Defaut(e, "recouvre " + NomControle(f) + " " + Rect(e.geometry()) + " et " + Rect(f.geometry()));
            }
            // The child's own subtree is checked only after its overlaps with later siblings.
            Verifie(e);
        }
    }

    std::vector<std::string> Defauts;

private:
    // Every line begins with the control's name, so a failing test points straight at it.
    void Defaut(const QWidget& w, const std::string& quoi) { Defauts.push_back(NomControle(w) + " " + quoi); }

    void Coupe(const QWidget& w, int largeur, const QRect& boite)
    {
        Defaut(w, "coupé: " + std::to_string(largeur) + " dans " + Rect(boite));
    }

    // An elided text fits by construction: what counts is the tooltip.
    bool VerifieElision(const QWidget& w, const QString& texte)
    {
        // Returns true for an elided text, so the caller skips measuring it.
        if (!Elide(texte))
            return false;
        // A tooltip equal to the shortened text shows nothing more, so it counts as missing.
        if (w.toolTip().isEmpty() || w.toolTip() == texte)
            Defaut(w, "abrégé sans le texte entier en bulle");
        return true;
    }

    // A one-line text must fit the box the control draws it in, measured with
    // the control's own font.
    void VerifieLigne(const QWidget& w, const QString& texte, const QRect& boite, const QFont* police = nullptr)
    {
        // A blank text cannot be cut, so it is not measured.
        if (texte.trimmed().isEmpty() || VerifieElision(w, texte))
            return;
        // Police lets a control that draws in a font other than its own be measured in that font.
        const int largeur = QFontMetrics(police != nullptr ? *police : w.font()).horizontalAdvance(texte);
        if (largeur > boite.width())
            Coupe(w, largeur, boite);
    }

    void VerifieTexte(const QWidget& w)
    {
        // These metrics in the widget's own font serve labels and TBoutonModele.
        const QFontMetrics mesure(w.font());
        if (const auto* l = qobject_cast<const QLabel*>(&w)) {
            // Rich text is laid out by a text document rather than by these metrics, so it is not
            // measured here.
            if (l->text().isEmpty() || Qt::mightBeRichText(l->text()))
                return;
            // contentsRect already excludes the frame; the label's margin is then removed from
            // each side.
            const QRect boite = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->wordWrap()) {
                // heightForWidth is the height the wrapped text needs at the label's current
                // width.
                if (l->heightForWidth(l->width()) > l->height())
                    Defaut(w, "coupé en hauteur: " + std::to_string(l->heightForWidth(l->width())) + " > " +
                                  std::to_string(l->height()));
            } else if (!VerifieElision(w, l->text()) &&
                       (mesure.horizontalAdvance(l->text()) > boite.width() || mesure.height() > boite.height() + 2)) {
                // A label that does not wrap is cut when its text is wider than the box, or its
                // line is more than 2 pixels taller than the box. For example, a 15-pixel line in
                // a 12-pixel box is reported, but not in a 13-pixel box.
                Coupe(w, mesure.horizontalAdvance(l->text()), boite);
            }
        } else if (const auto* b = qobject_cast<const QCheckBox*>(&w)) {
            // The option is filled the way the button fills it for itself, so the style returns
            // the same content rect it paints in.
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            VerifieLigne(w, b->text(), b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b));
        } else if (const auto* b = qobject_cast<const QRadioButton*>(&w)) {
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            VerifieLigne(w, b->text(), b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b));
        } else if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            option.icon = b->icon();
            option.iconSize = b->iconSize();
            QRect boite = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            // An icon takes its width plus a 4-pixel gap from the left of the text box.
            if (!b->icon().isNull())
                boite.setLeft(boite.left() + b->iconSize().width() + 4);
            // The '&' marking a mnemonic is not drawn, so it is removed before measuring.
            VerifieLigne(w, QString(b->text()).remove('&'), boite);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
            // Other buttons have no content rect to measure against, so their size hint is
            // compared with their actual width.
            if (!b->text().isEmpty() && b->sizeHint().width() > b->width())
                Defaut(w, "coupé: " + std::to_string(b->sizeHint().width()) + " > " + std::to_string(b->width()));
        } else if (const auto* b = qobject_cast<const TBoutonModele*>(&w)) {
            // Both rims of its picture show: as high as a picture with no band to stretch
            // downwards, the caption between its rounded ends (four pixels a side without one).
            const TBoutonModele& s = b->Modele() != nullptr ? *b->Modele() : *b;
            // The picture margins come from the model when the button follows one.
            const TMarge& m = s.MargeMotif();
            const bool image = !s.BitmapUp().isNull();
            // The height is checked only when neither the top nor the bottom margin leaves a band
            // to stretch.
            if (image && m.Top() + m.Bottom() == 0 && b->height() < s.BitmapUp().height())
                Defaut(w, "rebord du bas coupé: hauteur " + std::to_string(b->height()));
            const QRect milieu = b->rect().adjusted(image ? m.Left() : 4, 0, image ? -m.Right() : -4, 0);
            const int largeur = mesure.horizontalAdvance(QString::fromStdString(b->Caption()));
            // The caption is drawn centred and then moved by DecalX. For example, with width 100,
            // caption 60 and DecalX 5, x is 25. Four-pixel sides give a middle from 4 to 95, and
            // 25 + 60 = 85 fits. The +1 is needed because QRect's right is its last pixel.
            if (const int x = (b->width() - largeur) / 2 + b->DecalX();
                x < milieu.left() || x + largeur > milieu.right() + 1)
                Coupe(w, largeur, milieu);
        } else if (const auto* c = qobject_cast<const TBoutonCoche*>(&w)) {
            // The box and the gap after it take 25 pixels.
            VerifieLigne(w, QString::fromStdString(c->Caption()), c->rect().adjusted(25, 0, 0, 0));
        } else if (const auto* e = qobject_cast<const TEdition2*>(&w)) {
            // The text is centred on the frame, moved by the frame's offsets; the skin's
            // rim takes two pixels on each side. A box that shrinks its text to fit
            // is measured in the size it draws.
            const QFont police = e->PoliceAffichee();
            // DecalX is taken off both sides because a shift either way eats room on one side. For
            // example, width 120 and DecalX -3 leave 110 pixels.
            VerifieLigne(w, e->TexteAffiche(),
                         e->rect().adjusted(2 + std::abs(e->DecalX()), 0, -2 - std::abs(e->DecalX()), 0), &police);
        } else if (const auto* e = qobject_cast<const QLineEdit*>(&w)) {
            QStyleOptionFrame option;
            option.initFrom(e);
            // The frame width changes the rect the style returns; it is 0 when there is no frame.
            option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
            // The content rect is reduced by the text margins and by Qt's own two pixels on each
            // side.
            const QRect boite = e->style()
                                    ->subElementRect(QStyle::SE_LineEditContents, &option, e)
                                    .marginsRemoved(e->textMargins())
                                    .adjusted(MargeEdition, 0, -MargeEdition, 0);
            VerifieLigne(w, e->displayText(), boite);
        } else if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
            // A TComboAbrege is measured by the text it displays rather than by currentText.
            const auto* abrege = qobject_cast<const TComboAbrege*>(c);
            const QString texte = abrege != nullptr ? abrege->TexteAffiche() : c->currentText();
            QStyleOptionComboBox option;
            option.initFrom(c);
            option.editable = c->isEditable();
            option.currentText = c->currentText();
            option.frame = c->hasFrame();
            QRect boite = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
            // The current item's icon takes its width plus 4 pixels.
            if (!c->itemIcon(c->currentIndex()).isNull())
                boite.setLeft(boite.left() + c->iconSize().width() + 4);
            VerifieLigne(w, texte, boite.adjusted(MargeEdition, 0, -MargeEdition, 0));
        } else if (const auto* s = qobject_cast<const QAbstractSpinBox*>(&w)) {
            QStyleOptionSpinBox option;
            option.initFrom(s);
            option.frame = s->hasFrame();
            option.buttonSymbols = s->buttonSymbols();
            // The arrow buttons are listed only when they show, so the edit field is laid out
            // beside them.
            option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
            if (s->buttonSymbols() != QAbstractSpinBox::NoButtons)
                option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            const QRect boite = s->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, s);
            VerifieLigne(w, s->text(), boite.adjusted(MargeEdition, 0, -MargeEdition, 0));
        } else if (const auto* t = qobject_cast<const QTreeWidget*>(&w)) {
            VerifieArbre(*t);
        }
    }

    // Every entry the user can reach by scrolling up and down shows whole: a
    // tree that must be scrolled sideways to read an entry cuts it.
    void VerifieArbre(const QTreeWidget& t)
    {
        // With the header hidden, entries get the whole viewport; otherwise they get the first
        // column's width.
        const int largeur = t.header()->isHidden() ? t.viewport()->width() : t.columnWidth(0);
        // The iterator needs a non-const tree; it is only read here.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&t)); *it != nullptr; ++it) {
            const QTreeWidgetItem* noeud = *it;
            if (noeud->isHidden() || noeud->text(0).isEmpty())
                continue;
            bool montre = true;
            // An entry can be reached only if every ancestor is expanded and not hidden.
            for (const QTreeWidgetItem* p = noeud->parent(); p != nullptr && montre; p = p->parent())
                montre = p->isExpanded() && !p->isHidden();
            if (!montre)
                continue;
            int profondeur = 0;
            for (const QTreeWidgetItem* p = noeud->parent(); p != nullptr; p = p->parent())
                ++profondeur;
            // For example, depth 2 in a decorated tree with indentation 20 starts the entry at 60.
            const int gauche = (profondeur + (t.rootIsDecorated() ? 1 : 0)) * t.indentation();
            const int icone = noeud->icon(0).isNull() ? 0 : t.iconSize().width() + 4;
            const QFontMetrics mesure(noeud->data(0, Qt::FontRole).isValid() ? noeud->font(0) : t.font());
            // The item view keeps a few pixels of margin around the text.
            const int marges = 2 * (MargeEdition + 1);
            const QString texte = noeud->text(0);
            if (noeud->toolTip(0) == texte)
                continue; // elided on purpose, whole in its tooltip
            if (t.wordWrap()) {
                // A wrapping tree shows long entries on several lines: each word must
                // fit the width, and every line the height of the entry.
                const int place = largeur - gauche - icone - marges;
                // The huge height leaves only the width to constrain wrapping. The width is
                // clamped to 1 so the rect is never empty.
                const QRect bloc = mesure.boundingRect(QRect(0, 0, std::max(place, 1), 100000),
                                                       Qt::TextWordWrap | Qt::AlignLeft, texte);
                const int hauteur = t.visualItemRect(noeud).height();
                // A single word longer than place makes the block wider than place.
                if (bloc.width() > place || bloc.height() > hauteur)
                    Defaut(t, "entrée \"" + texte.toStdString() + "\" coupée: " + Rect(bloc) + " dans " +
                                  std::to_string(place) + "x" + std::to_string(hauteur));
                continue;
            }
            // For example, with width 200, indent 60, icon 20 and a 110-pixel text plus 6 margin
            // pixels, the entry needs 196 and fits.
            const int largeurTexte = mesure.horizontalAdvance(texte) + marges;
            if (gauche + icone + largeurTexte > largeur)
                Defaut(t, "entrée \"" + texte.toStdString() + "\" coupée: " +
                              std::to_string(gauche + icone + largeurTexte) + " > " + std::to_string(largeur));
        }
    }

    void VerifieGrille(const TColorStringGrid& g)
    {
        // Without a scroll bar showing, every column and every row must show whole.
        if (!g.horizontalScrollBar()->isVisibleTo(&g) && g.LargeurContenu() > g.viewport()->width())
            Defaut(g, "colonnes coupées: " + std::to_string(g.LargeurContenu()) + " > " +
                          std::to_string(g.viewport()->width()));
        // The line under the last row is no row of its own.
        if (!g.verticalScrollBar()->isVisibleTo(&g) && g.HauteurContenu() - 1 > g.viewport()->height())
            Defaut(g, "lignes coupées: " + std::to_string(g.HauteurContenu()) + " > " +
                          std::to_string(g.viewport()->height()));
        // Bold cells are measured with a bold copy of the grid's font.
        QFont normale = g.font();
        QFont grasse = normale;
        grasse.setBold(true);
        const QFontMetrics mesureNormale(normale), mesureGrasse(grasse);
        for (int r = 0; r < g.GetRowCount(); ++r)
            for (int c = 0; c < g.GetColCount(); ++c) {
                if (g.GetLargeurColonne(c) == 0)
                    continue; // a hidden column
                const QString texte = QString::fromStdString(g.GetTexte(c, r));
                if (texte.trimmed().isEmpty())
                    continue;
                const QFontMetrics& mesure = g.GetGras(c, r) ? mesureGrasse : mesureNormale;
                // A cell with a picture loses as many pixels as its row is high.
                const int place = g.GetLargeurColonne(c) - (g.GetImage(c, r) != nullptr ? g.GetHauteurLigne(r) : 0);
                if (mesure.horizontalAdvance(texte) > place) {
                    Defaut(g, "cellule (" + std::to_string(c) + "," + std::to_string(r) + ") \"" + texte.toStdString() +
                                  "\" coupée: " + std::to_string(mesure.horizontalAdvance(texte)) + " > " +
                                  std::to_string(place));
                    // The whole check stops here, so at most one cell line is reported for each
                    // grid.
                    return; // one cell tells the column is too narrow
                }
            }
    }

    const TReglesDisposition& FRegles;
};

} // namespace

// For example, a QPushButton named "ok" showing "Valider" gives ok (QPushButton) "Valider".
// Without an object name, the line starts at the parenthesis.
std::string NomControle(const QWidget& controle)
{
    std::string nom = controle.objectName().toStdString();
    nom += std::string(nom.empty() ? "" : " ") + "(" + controle.metaObject()->className() + ")";
    const std::string texte = Texte(controle);
    if (!texte.empty())
        nom += " \"" + texte + "\"";
    return nom;
}

// Returns an empty vector when everything fits. Regles is only referenced during this call.
std::vector<std::string> VerifieDisposition(const QWidget& racine, const TReglesDisposition& regles)
{
    TVerificateur verificateur(regles);
    verificateur.Verifie(racine);
    return verificateur.Defauts;
}

} // namespace testsupport
