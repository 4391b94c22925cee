/*
 * Implements the draggable player tag of the match sheets and the squad list. Both hand drag
 * acceptance and drops to callbacks set by their page, and both turn a right click into a menu
 * request and a double click into OnDblClick; in the list, Return or Enter also triggers
 * OnDblClick. Squad items carry a hexadecimal player id, which IdElementJoueur reads through
 * LitElementListe to report or find a selected player. The tag shortens a long scorer name so that
 * the bracketed goal kind after it stays visible.
 */
#include "pages/saisie/uCadreExt.h"

#include "controls/EditionFond.h"
#include "controls/SelectionTotale.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

template <class E> void Repond(E* event, const std::function<bool(QObject*)>& accepte)
{
    // A drag from another application has no source() object, so it is ignored, and so is any drag
    // when no callback is set.
    if (event->source() && accepte && accepte(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace

uint16_t IdElementJoueur(const std::string& element)
{
    const TElementListe lu = LitElementListe(element);
    bool ok = false;
    // " 01A3" reads as 419. Text that is not hexadecimal, or a value above 0xFFFF, gives 0.
    const uint valeur = QString::fromStdString(lu.Numero).trimmed().toUInt(&ok, 16);
    return ok && valeur <= 0xFFFF ? static_cast<uint16_t>(valeur) : 0;
}

TCarton::TCarton(QWidget* parent) : TCadreDrop(parent)
{
    SetNumeroHex(true);
    // A narrow list leaves a tag less room than a name and its goal's kind.
    SetReduitPourTenir(true);
}

QString TCarton::TexteAffiche() const
{
    // A goal's kind, bracketed after the scorer's name, stays whole in a
    // narrow tag: the name is shortened instead.
    const QString texte = QString::fromStdString(Text());
    const QFontMetrics mesure(PoliceAffichee());
    const qsizetype debut = texte.lastIndexOf(QStringLiteral(" ("));
    // Falls back to the default display when there is no " (" after the first character, when the
    // text does not end with ')', or when the whole text fits.
    if (debut <= 0 || !texte.endsWith(u')') || mesure.horizontalAdvance(texte) <= PlaceTexte())
        return TEdition2::TexteAffiche();
    const QString genre = texte.mid(debut);
    // The name gets only the room the bracketed kind leaves free.
    const QString nom =
        mesure.elidedText(texte.left(debut), Qt::ElideRight, PlaceTexte() - mesure.horizontalAdvance(genre));
    // When nothing of the name is left but an ellipsis, the default shortening is used instead.
    return nom.isEmpty() || nom == QStringLiteral("\u2026") ? TEdition2::TexteAffiche() : nom + genre;
}

void TCarton::focusOutEvent(QFocusEvent* event)
{
    TCadreDrop::focusOutEvent(event);
    if (OnSortie && !FocusAvecLaFenetre(*event))
        OnSortie();
}

void TCarton::mousePressEvent(QMouseEvent* event)
{
    // A right click opens the menu only when the tag has both a menu and a handler; otherwise it
    // is handled as a normal press.
    if (event->button() == Qt::RightButton && MenuGenre && OnMenu) {
        OnMenu(this, event->globalPosition().toPoint());
        return;
    }
    // An empty tag has nothing to drag.
    SetDrag(!Text().empty());
    TCadreDrop::mousePressEvent(event);
}

void TCarton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
}

void TCarton::dragEnterEvent(QDragEnterEvent* event)
{
    Repond(event, OnAccepte);
}

void TCarton::dragMoveEvent(QDragMoveEvent* event)
{
    Repond(event, OnAccepte);
}

void TCarton::dropEvent(QDropEvent* event)
{
    // OnDepot does the drop itself, and a false result refuses it.
    if (event->source() && OnDepot && OnDepot(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

TListeFeuille::TListeFeuille(QWidget* parent) : TListe(parent)
{
    SetNomLong(true);
    SetCanDrag(true);
    setAcceptDrops(true);
}

bool TListeFeuille::Selection(uint16_t& joueur, std::string& nom) const
{
    const int i = ItemIndex();
    // Reports nothing when no valid item is selected.
    if (i < 0 || i >= Nb())
        return false;
    const std::string element = Texte(i);
    joueur = IdElementJoueur(element);
    nom = LitElementListe(element).Nom;
    return true;
}

bool TListeFeuille::SelectionneJoueur(uint16_t joueur)
{
    // Selects the first item whose id matches.
    for (int i = 0; i < Nb(); ++i)
        if (IdElementJoueur(Texte(i)) == joueur) {
            SetItemIndex(i);
            return true;
        }
    return false;
}

void TListeFeuille::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && OnMenu) {
        OnMenu(event->globalPosition().toPoint());
        return;
    }
    TListe::mousePressEvent(event);
}

void TListeFeuille::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class runs first so the selection is up to date when OnDblClick reads it.
    TListe::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
}

void TListeFeuille::keyPressEvent(QKeyEvent* event)
{
    // Return or Enter acts as a double click only when a handler is set. Otherwise the key goes to
    // the list.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && OnDblClick) {
        OnDblClick();
        return;
    }
    TListe::keyPressEvent(event);
}

void TListeFeuille::dragEnterEvent(QDragEnterEvent* event)
{
    Repond(event, OnAccepte);
}

void TListeFeuille::dragMoveEvent(QDragMoveEvent* event)
{
    Repond(event, OnAccepte);
}

void TListeFeuille::dropEvent(QDropEvent* event)
{
    if (event->source() && OnDepot && OnDepot(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}
