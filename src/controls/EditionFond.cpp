/*
 * Implements the bold text box TEdition2 with its two kinds (a frame that never takes focus and a
 * round box for digits), the coded text of list items, and drag and drop between frames and lists.
 * Every change to a box's text goes through ChangeTexte, which applies the length limit, repaints,
 * refreshes the tooltip and fires OnChange. A key becomes a short string that is shown to
 * OnKeyPress, then filtered through AccepteCaractere. A drag carries only a private format with no
 * data: the target checks the source widget with AccepteDepot and reads or changes it directly in
 * DragDrop.
 */
#include "controls/EditionFond.h"

#include "base/Texte.h"
#include "controls/CanevasQt.h"
#include "controls/DelegueListe.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

// ---------------------------------------------------------------- TEdition2

namespace {

// A character that may be typed into a text: anything printable, in any script.
bool EstImprimable(char32_t c)
{
    // Rejects C0 controls below 32, DEL, the C1 range 0x80–0x9F and anything else Qt classes as a
    // control; an accented letter such as U+00E9 passes, U+0085 does not.
    return c >= 32 && c != 127 && !(c >= 0x80 && c < 0xA0) && QChar::category(c) != QChar::Other_Control;
}

// The format alone marks a drag started by these widgets; its data stays empty, since the target
// takes what it needs from the event's source.
const char* const TypeGlisse = "application/x-brevalune-glisse";

void CommenceGlisse(QWidget* source)
{
    auto* glisse = new QDrag(source);
    auto* donnees = new QMimeData;
    donnees->setData(TypeGlisse, QByteArray());
    glisse->setMimeData(donnees);
    // Only a move is offered, and exec returns once the drop is done or cancelled.
    glisse->exec(Qt::MoveAction);
}

bool EstGlisseInterne(const QMimeData* donnees)
{
    return donnees != nullptr && donnees->hasFormat(TypeGlisse);
}

// Starts the drag once the mouse, pressed where a drag may begin, has moved
// far enough; true when it did.
bool SuiteGlisse(bool& possible, QPoint depart, const QMouseEvent* event, QWidget* source)
{
    // All three conditions must hold: a press that allowed a drag, the left button still down, and
    // a Manhattan distance of at least startDragDistance. With a distance of 10, moving 6 right
    // and 3 down (9) starts nothing yet.
    if (!possible || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - depart).manhattanLength() < QApplication::startDragDistance())
        return false;
    // Cleared before exec, so one press starts at most one drag.
    possible = false;
    CommenceGlisse(source);
    return true;
}

// A drag entering or moving over a frame or a list: ours, and from a source it takes.
template <class Cible> void SurvolGlisse(const Cible& cible, QDropEvent* event)
{
    if (EstGlisseInterne(event->mimeData()) && cible.AccepteDepot(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

template <class Cible> void DeposeGlisse(Cible& cible, QDropEvent* event)
{
    // The drop checks the same rule as the hover, so a drop that reaches the widget without
    // passing that check is still refused.
    if (!EstGlisseInterne(event->mimeData()) || !cible.AccepteDepot(event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    cible.DragDrop(event->source());
}

} // namespace

TEdition2::TEdition2(QWidget* parent) : TFondCopie(parent)
{
    // Every box draws its text bold, and none takes focus until SetTabStop(true).
    QFont police = font();
    police.setBold(true);
    setFont(police);
    setFocusPolicy(Qt::NoFocus);
}

void TEdition2::SetSelectionne(bool valeur)
{
    if (valeur == FSelectionne)
        return;
    // Outside multi-selection, selecting one box deselects any selected TEdition2 sibling under
    // the same parent; the recursive call passes false, so it never loops again.
    if (valeur && !FMulti && parentWidget() != nullptr)
        for (QObject* o : parentWidget()->children())
            if (auto* frere = qobject_cast<TEdition2*>(o); frere != nullptr && frere != this && frere->FSelectionne)
                frere->SetSelectionne(false);
    FSelectionne = valeur;
    // A selected tab-stop box pulls the focus to itself.
    if (valeur && FTabStop && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    update();
}

void TEdition2::SetMaxlength(uint8_t valeur)
{
    FMaxlength = valeur;
    // Re-applies the new limit to the current text, which may shorten it and fire OnChange.
    ChangeTexte(FTexte);
}

void TEdition2::SetAutoSelect(bool valeur)
{
    FAutoSelect = valeur;
    // While the box has focus, its selection is left as the user made it.
    if (!hasFocus())
        FSelection.Set(valeur);
}

void TEdition2::SetDecalX(int valeur)
{
    FDecalX = valeur;
    MetBulle();
    update();
}

void TEdition2::SetDecalY(int valeur)
{
    FDecalY = valeur;
    update();
}

void TEdition2::SetTabStop(bool valeur)
{
    FTabStop = valeur;
    setFocusPolicy(valeur ? Qt::StrongFocus : Qt::NoFocus);
}

void TEdition2::SetText(const std::string& texte)
{
    ChangeTexte(texte);
}

void TEdition2::ChangeTexte(const std::string& texte)
{
    std::string nouveau = texte;
    // A limit of 0 means none; the limit counts characters, not bytes, so with a limit of 3
    // "éclat" becomes "écl".
    if (FMaxlength != 0 && LongueurCaracteres(nouveau) > FMaxlength)
        nouveau = PremiersCaracteres(nouveau, FMaxlength);
    // The caret is clamped even when the text turns out unchanged.
    FCaret = std::min<int>(FCaret, static_cast<int>(LongueurCaracteres(nouveau)));
    if (nouveau == FTexte)
        return;
    FTexte = nouveau;
    // Text set by the program while the box has no focus resets the selection to AutoSelect;
    // typing leaves the selection to keystroke handling.
    if (!hasFocus() && !FEnFrappe)
        FSelection.Set(FAutoSelect);
    MetBulle();
    update();
    if (OnChange)
        OnChange();
}

// With a width of 25, an offset of 0 leaves 21 pixels, and an offset of -3 leaves 15.
int TEdition2::PlaceTexte() const
{
    // The skin's rim takes two pixels on each side, the offset as much again.
    return std::max(width() - 2 * (2 + std::abs(FDecalX)), 0);
}

void TEdition2::SetReduitPourTenir(bool valeur)
{
    FReduitPourTenir = valeur;
    MetBulle();
    update();
}

QFont TEdition2::PoliceAffichee() const
{
    QFont police = font();
    if (!FReduitPourTenir)
        return police;
    const QString texte = QString::fromStdString(FTexte);
    const int place = PlaceTexte();
    // Point-sized fonts shrink by half points down to 6, pixel-sized ones by one pixel down to 8,
    // stopping as soon as the text fits; text that still does not fit is cut by TexteAffiche.
    if (police.pointSizeF() > 0) {
        while (QFontMetrics(police).horizontalAdvance(texte) > place && police.pointSizeF() > 6)
            police.setPointSizeF(police.pointSizeF() - 0.5);
    } else {
        while (QFontMetrics(police).horizontalAdvance(texte) > place && police.pixelSize() > 8)
            police.setPixelSize(police.pixelSize() - 1);
    }
    return police;
}

QString TEdition2::TexteAffiche() const
{
    // The cut is taken after any shrinking, so a shrunk text that fits is shown whole.
    return QFontMetrics(PoliceAffichee()).elidedText(QString::fromStdString(FTexte), Qt::ElideRight, PlaceTexte());
}

void TEdition2::MetBulle()
{
    const QString texte = QString::fromStdString(FTexte);
    // FBulleTexte records that this code set the tooltip, so it is only cleared when it was set
    // here.
    if (TexteAffiche() != texte) {
        setToolTip(texte);
        FBulleTexte = true;
    } else if (FBulleTexte) {
        setToolTip(QString());
        FBulleTexte = false;
    }
}

void TEdition2::resizeEvent(QResizeEvent* event)
{
    TFondCopie::resizeEvent(event);
    // A new width changes the room for the text, and with it whether the tooltip is needed.
    MetBulle();
}

void TEdition2::changeEvent(QEvent* event)
{
    TFondCopie::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        MetBulle();
}

void TEdition2::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // The skin is drawn first and OnPaint last, so the page's drawing lies above both skin and
    // text.
    Dessine(canvas);
    canvas.setFont(PoliceAffichee());
    canvas.setPen(palette().color(QPalette::WindowText));
    // The offsets move the whole text box; TextDontClip lets the text spill past the widget's
    // edges.
    const QRect boite = rect().translated(FDecalX, FDecalY);
    const QString texte = TexteAffiche();
    // The highlight covers only the text's bounding rectangle, and it shows only while the box has
    // focus.
    if (FFocuse && TexteSelectionne()) {
        canvas.fillRect(canvas.boundingRect(boite, Qt::AlignCenter, texte), palette().color(QPalette::Highlight));
        canvas.setPen(palette().color(QPalette::HighlightedText));
    }
    DessineTexte(canvas, boite, Qt::AlignCenter | Qt::TextDontClip, texte);
    if (OnPaint)
        OnPaint(canvas);
}

void TEdition2::mousePressEvent(QMouseEvent* event)
{
    TFondCopie::mousePressEvent(event);
    // A box that cannot be selected only takes the focus, and only when it is a tab stop; a multi
    // box toggles; a single box selects itself and clears its siblings.
    if (!FSelectionnable) {
        if (FTabStop)
            setFocus(Qt::MouseFocusReason);
    } else if (FMulti) {
        SetSelectionne(!FSelectionne);
    } else {
        SetSelectionne(true);
    }
    // The window gives the focus before the press arrives, or the press just
    // took it: either way the box is entered by now.
    if (FTabStop && hasFocus())
        FSelection.Clic(*event);
}

void TEdition2::mouseDoubleClickEvent(QMouseEvent* event)
{
    TFondCopie::mouseDoubleClickEvent(event);
    if (FTabStop) {
        event->accept();
        FSelection.DoubleClic(*event);
    }
}

void TEdition2::SelectionneTexte()
{
    // A box that takes no focus has no text selection to set.
    if (!FTabStop)
        return;
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    FSelection.Set(true);
}

void TEdition2::focusInEvent(QFocusEvent* event)
{
    TFondCopie::focusInEvent(event);
    if (!FTabStop)
        return;
    FFocuse = true;
    // FSelection decides whether this focus counts as entering the box; if not, only the focus
    // look changes and OnEnter is not called.
    if (!FSelection.Entree(*event, FAutoSelect)) {
        update();
        return;
    }
    SetSelectionne(true);
    // On entry the caret goes to the end of the text.
    FCaret = static_cast<int>(LongueurCaracteres(FTexte));
    update();
    if (OnEnter)
        OnEnter();
}

void TEdition2::focusOutEvent(QFocusEvent* event)
{
    TFondCopie::focusOutEvent(event);
    if (!FTabStop)
        return;
    FFocuse = false;
    // As on entry, a focus loss that FSelection does not count as leaving keeps the selection and
    // skips OnExit.
    if (!FSelection.Sortie(*event)) {
        update();
        return;
    }
    SetSelectionne(false);
    FCaret = static_cast<int>(LongueurCaracteres(FTexte));
    update();
    if (OnExit)
        OnExit();
}

bool TEdition2::AccepteCaractere(char32_t c) const
{
    return EstImprimable(c);
}

void TEdition2::keyPressEvent(QKeyEvent* event)
{
    if (!FTabStop) {
        TFondCopie::keyPressEvent(event);
        return;
    }
    // FSelection handles its own keys first; any key it takes ends here.
    if (FSelection.Touche(*event)) {
        event->accept();
        return;
    }
    // Delete takes a selected text away as Backspace does; the caret is at the end.
    const bool efface = event->key() == Qt::Key_Backspace || (event->key() == Qt::Key_Delete && FSelection.Active());
    // Backspace becomes character 8; Delete does too, but only while the text is selected.
    QString touche = efface ? QString(QChar(8)) : event->text();
    // Return and Enter reach OnKeyPress as character 13, then fall to the character filter like
    // any other key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        touche = QString(QChar(13));
    // Keys with no text, Tab, Backtab and Ctrl or Alt chords go to the base class, so focus moves
    // and shortcuts still work.
    if (touche.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        TFondCopie::keyPressEvent(event);
        return;
    }
    event->accept();
    // OnKeyPress sees every key that reaches here, including those the filter below will drop.
    if (OnKeyPress)
        OnKeyPress(touche);
    if (touche.isEmpty())
        return;
    const std::u32string codes = VersCaracteres(touche.toStdString());
    const bool retour = codes.size() == 1 && codes[0] == 8;
    // A key is kept when it is Backspace or has at least one character that AccepteCaractere
    // takes; in TEditRond "a" is dropped and "7" kept.
    bool garde = retour;
    for (char32_t c : codes)
        garde = garde || AccepteCaractere(c);
    if (!garde)
        return;
    // AvantFrappe runs before the edit, so in TEditRond a "0" followed by the key 5 gives "5", not
    // "05".
    AvantFrappe();
    std::string texte = FTexte;
    // Selected text is replaced as a whole: typing starts from empty, and Backspace on a selection
    // leaves the box empty.
    if (FSelection.Active()) {
        texte.clear();
        FSelection.Set(false);
    }
    if (retour) {
        // Backspace drops the last character; an empty text stays empty.
        const size_t n = LongueurCaracteres(texte);
        texte = PremiersCaracteres(texte, n > 0 ? n - 1 : 0);
    } else {
        for (char32_t c : codes)
            if (AccepteCaractere(c))
                AjouteCaractere(texte, c);
    }
    // Typing happens with the focus, even when a test sends the keys directly.
    if (texte != FTexte)
        FSelection.Tape();
    // FEnFrappe tells ChangeTexte that the change comes from typing, so it does not reset the
    // selection.
    FEnFrappe = true;
    ChangeTexte(texte);
    FEnFrappe = false;
    // After typing, the caret always ends at the end of the text.
    FCaret = static_cast<int>(LongueurCaracteres(FTexte));
}

TCadre::TCadre(QWidget* parent) : TEdition2(parent)
{
    resize(120, 21);
    SetTabStop(false);
}

TEditRond::TEditRond(QWidget* parent) : TEdition2(parent)
{
    resize(25, 25);
    SetTabStop(true);
    // Sized for two digits: a third one (a score of 100 or more) is drawn a
    // little smaller rather than cut.
    SetReduitPourTenir(true);
}

bool TEditRond::AccepteCaractere(char32_t c) const
{
    // Only the ASCII digits 0 to 9 pass; other characters in a typed string are skipped one by
    // one.
    return c >= '0' && c <= '9';
}

void TEditRond::AvantFrappe()
{
    // Only the exact text "0" is cleared; "00" or "10" are kept.
    if (Text() == "0")
        SetText("");
}

void TEditRond::keyPressEvent(QKeyEvent* event)
{
    // Enter reaches the key handlers of the form; it never enters the text.
    TEdition2::keyPressEvent(event);
}

// ---------------------------------------------------------------- list items

TColor CouleurCode(int code)
{
    static const TColor palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x0000FF, 0x800080, 0x000080, 0xC0C0C0,
                                       0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x8080FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // Codes outside 0–15 give black.
    return code >= 0 && code < 16 ? palette[code] : 0x000000;
}

TElementListe LitElementListe(const std::string& texte)
{
    const std::u32string codes = VersCaracteres(texte);
    TElementListe element;
    // Characters 1 to 4 hold the number; the character at index 0 is skipped.
    element.Numero = SousChaineCaracteres(texte, 1, 4);
    // The character at index 5, when present, is taken as a colour code by its numeric value; the
    // name starts at index 6.
    if (codes.size() > 5)
        element.CodeCouleur = static_cast<int>(codes[5]);
    element.Nom = SousChaineCaracteres(texte, 6);
    return element;
}

std::string ConstruitElementListe(uint16_t numero, bool hexadecimal, const std::string& texte)
{
    // The number is padded to four digits: 255 gives "00FF" in hexadecimal and "0255" in decimal.
    const QString chiffres = hexadecimal ? QString::number(numero, 16).toUpper().rightJustified(4, '0')
                                         : QString::number(numero).rightJustified(4, '0');
    return std::string(1, '\x01') + chiffres.toStdString() + std::string(1, '\x01') + texte;
}

namespace {

uint16_t LitNumero(const std::string& chiffres, bool hexadecimal)
{
    bool ok = false;
    // Spaces are trimmed before parsing; text that does not parse, or a value above 0xFFFF, gives
    // 0.
    const uint value = QString::fromStdString(chiffres).trimmed().toUInt(&ok, hexadecimal ? 16 : 10);
    return ok && value <= 0xFFFF ? static_cast<uint16_t>(value) : 0;
}

} // namespace

// ---------------------------------------------------------------- TCadreDrop

TCadreDrop::TCadreDrop(QWidget* parent) : TCadre(parent)
{
    setAcceptDrops(true);
}

bool TCadreDrop::AccepteDepot(const QObject* source) const
{
    // A frame accepts another frame, never itself, or any TListe.
    if (auto* cadre = qobject_cast<const TCadreDrop*>(source))
        return cadre != this;
    return qobject_cast<const TListe*>(source) != nullptr;
}

void TCadreDrop::DragDrop(QObject* source)
{
    if (!AccepteDepot(source))
        return;
    // The old text and number are saved first, for a swap or for returning the old name to the
    // list.
    const std::string ancienTexte = Text();
    const uint16_t ancienNumero = FNumero;
    if (auto* cadre = qobject_cast<TCadreDrop*>(source)) {
        SetText(cadre->Text());
        FNumero = cadre->Numero();
        // With FEchange set, the two frames trade contents, and the source frame also signals
        // Change.
        if (FEchange) {
            cadre->SetText(ancienTexte);
            cadre->SetNumero(ancienNumero);
            cadre->Change();
        }
    } else if (auto* liste = qobject_cast<TListe*>(source)) {
        const int index = liste->ItemIndex();
        // Without a current item nothing changes, and Change is not called.
        if (index < 0 || index >= liste->Nb())
            return;
        const std::string element = liste->Texte(index);
        if (liste->NomLong()) {
            const TElementListe lu = LitElementListe(element);
            SetText(lu.Nom);
            // The number is read in this frame's own base, hexadecimal or decimal.
            FNumero = LitNumero(lu.Numero, FNumeroHex);
        } else {
            SetText(element);
            FNumero = 0;
        }
        // A list that gives up its items loses the dropped one and gets back the frame's former
        // name, coded when the list uses long names; that name is added at the end, not sorted in.
        if (liste->GagneElement()) {
            liste->Supprime(index);
            if (!ancienTexte.empty())
                liste->Ajoute(liste->NomLong() ? ConstruitElementListe(ancienNumero, FNumeroHex, ancienTexte)
                                               : ancienTexte);
        }
    }
    Change();
}

void TCadreDrop::mousePressEvent(QMouseEvent* event)
{
    TCadre::mousePressEvent(event);
    // Only a left press on a frame with FDrag allows a drag; any other press cancels a pending
    // one.
    FGlissePossible = event->button() == Qt::LeftButton && FDrag;
    FDepartGlisse = event->position().toPoint();
}

void TCadreDrop::mouseMoveEvent(QMouseEvent* event)
{
    if (!SuiteGlisse(FGlissePossible, FDepartGlisse, event, this))
        TCadre::mouseMoveEvent(event);
}

void TCadreDrop::dragEnterEvent(QDragEnterEvent* event)
{
    SurvolGlisse(*this, event);
}

void TCadreDrop::dragMoveEvent(QDragMoveEvent* event)
{
    SurvolGlisse(*this, event);
}

void TCadreDrop::dropEvent(QDropEvent* event)
{
    DeposeGlisse(*this, event);
}

// ---------------------------------------------------------------- TListe

TListe::TListe(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new TDelegueListe(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(true);
    setDragEnabled(false);
    setDropIndicatorShown(false);
    // Drops arrive on the viewport, so it must accept them too for the list's drag events to fire.
    viewport()->setAcceptDrops(true);
}

void TListe::SetNomLong(bool valeur)
{
    FNomLong = valeur;
    viewport()->update();
}

void TListe::SetItemHeight(int hauteur)
{
    // Heights below 1 become 1; the relayout applies the new height to rows already shown.
    FItemHeight = std::max(1, hauteur);
    doItemsLayout();
}

int TListe::Ajoute(const std::string& texte, intptr_t objet)
{
    Insere(count(), texte, objet);
    return count() - 1;
}

void TListe::Insere(int index, const std::string& texte, intptr_t objet)
{
    auto* item = new QListWidgetItem;
    item->setData(RoleTexte, QByteArray::fromStdString(texte));
    item->setData(RoleObjet, QVariant::fromValue<qlonglong>(objet));
    // The index is clamped: -1 inserts first, and anything past the end appends.
    insertItem(std::clamp(index, 0, count()), item);
}

void TListe::Supprime(int index)
{
    if (index >= 0 && index < count())
        delete takeItem(index);
}

void TListe::Vide()
{
    clear();
}

std::string TListe::Texte(int index) const
{
    const QListWidgetItem* element = item(index);
    // A row that does not exist reads as empty text; Objet reads it as 0.
    return element != nullptr ? element->data(RoleTexte).toByteArray().toStdString() : std::string();
}

intptr_t TListe::Objet(int index) const
{
    const QListWidgetItem* element = item(index);
    return element != nullptr ? static_cast<intptr_t>(element->data(RoleObjet).toLongLong()) : 0;
}

void TListe::TrieItems()
{
    struct TPaire {
        std::string Cle;
        std::string Texte;
        intptr_t Objet;
    };
    std::vector<TPaire> paires;
    // The sort key starts at character 5 with FTriComplet, so the character before the name counts
    // too, and at character 6 otherwise; plain names lose their first characters from the key as
    // well.
    const int debut = FTriComplet ? 5 : 6;
    for (int i = 0; i < count(); ++i) {
        const std::string texte = Texte(i);
        std::string cle = SousChaineCaracteres(texte, static_cast<size_t>(debut));
        paires.push_back({std::move(cle), texte, Objet(i)});
    }
    // Names sort with accents and case folded. Each pair goes before the first
    // one whose key is equal or greater: equal keys end in reverse order of
    // arrival, which a stable sort of the reversed list gives.
    std::reverse(paires.begin(), paires.end());
    TrieParNom(paires, [](const TPaire& p) -> const std::string& { return p.Cle; });
    const int courant = currentRow();
    clear();
    for (const auto& paire : paires)
        Ajoute(paire.Texte, paire.Objet);
    // The rebuilt list keeps no current row, since rows may have moved.
    if (courant >= 0)
        setCurrentRow(-1);
}

bool TListe::AccepteDepot(const QObject* source) const
{
    // A list takes drops only from frames, and only when it allows drags and gives up its items.
    return qobject_cast<const TCadreDrop*>(source) != nullptr && FCanDrag && FGagneElement;
}

void TListe::DragDrop(QObject* source)
{
    if (!AccepteDepot(source))
        return;
    auto* cadre = qobject_cast<TCadreDrop*>(source);
    // An empty frame adds nothing, but the list is still sorted and the frame reset.
    if (!cadre->Text().empty())
        Ajoute(FNomLong ? ConstruitElementListe(cadre->Numero(), cadre->NumeroHex(), cadre->Text()) : cadre->Text());
    TrieItems();
    // The frame is empty now: no number may outlive its text.
    cadre->SetText("");
    cadre->SetNumero(0);
    cadre->Change();
}

void TListe::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    FGlissePossible = false;
    if (event->button() == Qt::LeftButton && FCanDrag) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            // The press makes the row current, so a drag carries the item under the mouse; a press
            // outside any item allows no drag.
            setCurrentRow(index.row());
            FGlissePossible = true;
            FDepartGlisse = event->position().toPoint();
        }
    }
}

void TListe::mouseMoveEvent(QMouseEvent* event)
{
    if (!SuiteGlisse(FGlissePossible, FDepartGlisse, event, this))
        QListWidget::mouseMoveEvent(event);
}

void TListe::dragEnterEvent(QDragEnterEvent* event)
{
    SurvolGlisse(*this, event);
}

void TListe::dragMoveEvent(QDragMoveEvent* event)
{
    SurvolGlisse(*this, event);
}

void TListe::dropEvent(QDropEvent* event)
{
    DeposeGlisse(*this, event);
}
