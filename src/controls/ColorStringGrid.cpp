/*
 * A Qt scroll-area view over its TModeleGrille base. It turns the model's column widths and row
 * heights into pixel positions, scroll ranges and painted cells, and turns mouse and keys into
 * selection, sorting, link clicks and printing. Each position is a sum of sizes plus a one-pixel
 * gap per cell. Fixed rows and columns are not shifted by the scroll bars. MetAJourDefilement
 * recomputes the scroll ranges from the current sizes. Selection changes go through Selectionne,
 * which consults OnQuitteLigne and OnSelectCell first. TEditeurCellule is a line edit laid over
 * one cell, ended through OnFin or else Ferme.
 */
#include "controls/ColorStringGrid.h"

#include "controls/CanevasQt.h"
#include "controls/SelectionTotale.h"
#include "platform/Couleurs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include <vector>

TColorStringGrid::TColorStringGrid(QWidget* Parent) : QAbstractScrollArea(Parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(320, 120);
}

TColorStringGrid::~TColorStringGrid() = default;

// --- Geometry ------------------------------------------------------------------------

int TColorStringGrid::PositionColonne(int ACol) const
{
    // Example: with widths 50 and 60, column 2 starts at 50 + 1 + 60 + 1 = 112, minus the
    // horizontal scroll value unless it is fixed. Each call walks all earlier columns.
    int X = 0;
    for (int C = 0; C < ACol; ++C)
        X += GetLargeurColonne(C) + 1;
    return ACol < GetFixedCols() ? X : X - horizontalScrollBar()->value();
}

int TColorStringGrid::PositionLigne(int ARow) const
{
    int Y = 0;
    for (int R = 0; R < ARow; ++R)
        Y += GetHauteurLigne(R) + 1;
    return ARow < GetFixedRows() ? Y : Y - verticalScrollBar()->value();
}

// The fixed rows and columns never scroll: their extent from the top-left corner.
int TColorStringGrid::LargeurFixe() const
{
    int X = 0;
    for (int C = 0; C < GetFixedCols(); ++C)
        X += GetLargeurColonne(C) + 1;
    return X;
}

int TColorStringGrid::HauteurFixe() const
{
    int Y = 0;
    for (int R = 0; R < GetFixedRows(); ++R)
        Y += GetHauteurLigne(R) + 1;
    return Y;
}

QRect TColorStringGrid::RectCellule(int ACol, int ARow) const
{
    return QRect(PositionColonne(ACol), PositionLigne(ARow), GetLargeurColonne(ACol), GetHauteurLigne(ARow));
}

bool TColorStringGrid::CelluleA(const QPoint& Point, int& ACol, int& ARow) const
{
    // Both scans include the pixel just past a cell, so a click on the gap line counts for the
    // cell before it. Either index stays -1 when the point lies beyond the last cell.
    ACol = ARow = -1;
    for (int C = 0; C < GetColCount(); ++C) {
        int X = PositionColonne(C);
        if (Point.x() >= X && Point.x() <= X + GetLargeurColonne(C)) {
            ACol = C;
            break;
        }
    }
    for (int R = 0; R < GetRowCount(); ++R) {
        int Y = PositionLigne(R);
        if (Point.y() >= Y && Point.y() <= Y + GetHauteurLigne(R)) {
            ARow = R;
            break;
        }
    }
    return ACol >= 0 && ARow >= 0;
}

void TColorStringGrid::MetAJourDefilement()
{
    int Largeur = 0, Hauteur = 0;
    for (int C = 0; C < GetColCount(); ++C) {
        Largeur += GetLargeurColonne(C) + 1;
    }
    for (int R = 0; R < GetRowCount(); ++R) {
        Hauteur += GetHauteurLigne(R) + 1;
    }
    QSize Vue = viewport()->size();
    // The range is the content's extent minus the viewport. The page step leaves out the fixed
    // band, so one page moves by the scrolling part only.
    horizontalScrollBar()->setRange(0, std::max(0, Largeur - Vue.width()));
    horizontalScrollBar()->setPageStep(std::max(1, Vue.width() - LargeurFixe()));
    verticalScrollBar()->setRange(0, std::max(0, Hauteur - Vue.height()));
    verticalScrollBar()->setPageStep(std::max(1, Vue.height() - HauteurFixe()));
    // One arrow step on the vertical bar scrolls by one default row height.
    verticalScrollBar()->setSingleStep(std::max(1, GetDefaultRowHeight()));
}

// --- Model hooks ------------------------------------------------------------------------

void TColorStringGrid::Repeint()
{
    MetAJourDefilement();
    viewport()->update();
}

void TColorStringGrid::RepeintCellule(int, int)
{
    // The whole viewport is repainted, whatever cell is named.
    viewport()->update();
}

void TColorStringGrid::AppliqueTailleControle(int Largeur, int Hauteur)
{
    // Remembered so resizeEvent can tell this resize apart from one made by the user or the
    // layout.
    TailleAppliquee_ = QSize(Largeur, Hauteur);
    if (Largeur != width() || Hauteur != height())
        resize(Largeur, Hauteur);
}

void TColorStringGrid::SetSelectionVisible(bool Visible)
{
    TModeleGrille::SetSelectionVisible(Visible);
    // Without a visible selection the grid takes no focus, from the keyboard or from a click.
    setFocusPolicy(Visible ? Qt::StrongFocus : Qt::NoFocus);
}

// --- Painting ------------------------------------------------------------------------------

void TColorStringGrid::paintEvent(QPaintEvent* Event)
{
    QPainter P(viewport());
    P.fillRect(Event->rect(), palette().color(QPalette::Window));
    TCanevasQt Canevas(P, font());
    int Gauche = LargeurFixe(), Haut = HauteurFixe();
    QRect Vue = viewport()->rect();
    // Positions once per painting, not once per cell.
    std::vector<int> Xs(static_cast<size_t>(GetColCount())), Ys(static_cast<size_t>(GetRowCount()));
    for (int C = 0, X = 0; C < GetColCount(); X += GetLargeurColonne(C) + 1, ++C)
        Xs[static_cast<size_t>(C)] = C < GetFixedCols() ? X : X - horizontalScrollBar()->value();
    for (int R = 0, Y = 0; R < GetRowCount(); Y += GetHauteurLigne(R) + 1, ++R)
        Ys[static_cast<size_t>(R)] = R < GetFixedRows() ? Y : Y - verticalScrollBar()->value();
    for (int R = 0; R < GetRowCount(); ++R) {
        int Y = Ys[static_cast<size_t>(R)];
        // Rows wholly outside the area to repaint are skipped before any column is looked at.
        if (Y > Event->rect().bottom() || Y + GetHauteurLigne(R) < Event->rect().top())
            continue;
        for (int C = 0; C < GetColCount(); ++C) {
            QRect Q(Xs[static_cast<size_t>(C)], Y, GetLargeurColonne(C), GetHauteurLigne(R));
            // Trace reaches one pixel past the cell to the right and below, so the gap line after
            // it is painted with it.
            QRect Trace = Q.adjusted(0, 0, 1, 1);
            if (!Trace.intersects(Event->rect()) || Q.width() <= 0 || Q.height() <= 0)
                continue;
            bool Fixe = R < GetFixedRows() || C < GetFixedCols();
            // Scrolled cells stay out of the fixed rows and columns.
            QRect Zone = Vue;
            if (C >= GetFixedCols())
                Zone.setLeft(Gauche);
            if (R >= GetFixedRows())
                Zone.setTop(Haut);
            Trace = Trace.intersected(Zone);
            if (Trace.isEmpty())
                continue;
            TRect Cellule = Rect(Q.left(), Q.top(), Q.left() + Q.width(), Q.top() + Q.height());
            Canevas.Decoupe(Rect(Trace.left(), Trace.top(), Trace.right() + 1, Trace.bottom() + 1));
            // Fixed cells get their background one pixel past Cellule, within the clip, before
            // DessineCellule draws over it.
            if (Fixe)
                Canevas.Remplit(Rect(Cellule.Left, Cellule.Top, Cellule.Right + 1, Cellule.Bottom + 1), FixedColor);
            DessineCellule(Canevas, C, R, Cellule, EstSelectionnee(C, R), Fixe, false);
            // The clip is ended after each cell so it does not restrict the next one.
            Canevas.FinDecoupe();
        }
    }
}

void TColorStringGrid::resizeEvent(QResizeEvent* Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    // The size the enlargement itself chose is not a new target: enlarging
    // again from it would shrink the grid a little more each time.
    if (size() != TailleAppliquee_)
        Redimensionne();
    // The scroll ranges are recomputed after every resize, including one set by
    // AppliqueTailleControle.
    MetAJourDefilement();
}

void TColorStringGrid::AjusteColonnesAuTexte(bool Retrecit)
{
    QFont Gras = font();
    Gras.setBold(true);
    TMesureQt Normale(font()), Grasse(Gras);
    // Both the grid's font and its bold form are passed, so the model can measure text drawn in
    // either weight.
    TModeleGrille::AjusteColonnesAuTexte(Normale, Grasse, 8, Retrecit);
}

void TColorStringGrid::MontreCellule(int ACol, int ARow)
{
    if (ACol < 0 || ACol >= GetColCount() || ARow < 0 || ARow >= GetRowCount())
        return;
    // Ranges are refreshed first so the scroll values set below are not clipped to stale limits.
    MetAJourDefilement();
    const QRect Q = RectCellule(ACol, ARow);
    QScrollBar* H = horizontalScrollBar();
    QScrollBar* V = verticalScrollBar();
    if (ACol >= GetFixedCols()) {
        // Scrolls by just the hidden part: with a 300-pixel viewport and the cell's right edge at
        // 320, the value grows by 21. A cell hidden under the fixed columns scrolls back by the
        // amount hidden. Fixed cells never scroll.
        if (Q.right() >= viewport()->width())
            H->setValue(H->value() + Q.right() - viewport()->width() + 1);
        else if (Q.left() < LargeurFixe())
            H->setValue(H->value() - (LargeurFixe() - Q.left()));
    }
    if (ARow >= GetFixedRows()) {
        if (Q.bottom() >= viewport()->height())
            V->setValue(V->value() + Q.bottom() - viewport()->height() + 1);
        else if (Q.top() < HauteurFixe())
            V->setValue(V->value() - (HauteurFixe() - Q.top()));
    }
}

// --- Mouse and keys ------------------------------------------------------------------------

bool TColorStringGrid::QuitteLigne()
{
    // With no handler, leaving a row is always allowed.
    return !OnQuitteLigne || OnQuitteLigne();
}

bool TColorStringGrid::Selectionne(int ACol, int ARow)
{
    // Only a change of row asks OnQuitteLigne; a refusal leaves the selection as it was and
    // returns false. True means the row could be left, even when OnSelectCell then refuses the
    // cell.
    if (ARow != GetRow() && !QuitteLigne())
        return false;
    if (!OnSelectCell || OnSelectCell(ACol, ARow))
        SelectionneCellule(ACol, ARow);
    return true;
}

bool TColorStringGrid::ChoisitCellule(int ACol, int ARow)
{
    // Fixed and out-of-range cells are refused without consulting any handler.
    if (ACol < GetFixedCols() || ACol >= GetColCount() || ARow < GetFixedRows() || ARow >= GetRowCount())
        return false;
    const bool pris = Selectionne(ACol, ARow);
    // The current cell is brought into view whether or not the selection moved.
    MontreCellule(GetCol(), GetRow());
    return pris;
}

void TColorStringGrid::mousePressEvent(QMouseEvent* Event)
{
    int C, R;
    ClicSurLien_ = false;
    if (Event->button() == Qt::LeftButton && CelluleA(Event->position().toPoint(), C, R)) {
        // A press on a link cell with a handler runs it and stops: no focus, no selection.
        // ClicSurLien_ then makes the release skip sorting and OnClick.
        if (GetLien(C, R) && OnHotTrackClick) {
            ClicSurLien_ = true;
            OnHotTrackClick(C, R);
            return;
        }
        if (GetSelectionVisible())
            setFocus(Qt::MouseFocusReason);
        Selectionne(C, R);
    }
    QAbstractScrollArea::mousePressEvent(Event);
}

void TColorStringGrid::mouseMoveEvent(QMouseEvent* Event)
{
    int C, R;
    if (CelluleA(Event->position().toPoint(), C, R) && GetLien(C, R)) {
        SetCelluleChaude(C, R);
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        SetCelluleChaude(-1, -1);
        viewport()->setCursor(Qt::ArrowCursor);
    }
    QAbstractScrollArea::mouseMoveEvent(Event);
}

void TColorStringGrid::mouseReleaseEvent(QMouseEvent* Event)
{
    int C, R;
    if (Event->button() == Qt::LeftButton && !ClicSurLien_ && CelluleA(Event->position().toPoint(), C, R)) {
        // A release on row 0 sorts by that column when TriCol is set, whatever the number of fixed
        // rows.
        if (TriCol && R == 0)
            Trie(C);
        if (OnClick)
            OnClick();
    }
    ClicSurLien_ = false;
    QAbstractScrollArea::mouseReleaseEvent(Event);
}

void TColorStringGrid::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // OnDblClick fires wherever the double click lands, even outside any cell.
    if (OnDblClick)
        OnDblClick();
    QAbstractScrollArea::mouseDoubleClickEvent(Event);
}

void TColorStringGrid::leaveEvent(QEvent* Event)
{
    // Leaving the view clears the hot cell and the hand cursor that mouseMoveEvent may have set.
    SetCelluleChaude(-1, -1);
    viewport()->setCursor(Qt::ArrowCursor);
    QAbstractScrollArea::leaveEvent(Event);
}

void TColorStringGrid::keyPressEvent(QKeyEvent* Event)
{
    // Arrows move one cell from the current one. Home goes to the first scrolling row and End to
    // the last row, keeping the column. A move into the fixed band or past the edges is ignored.
    // Other keys go to the scroll area.
    int C = GetCol(), R = GetRow();
    switch (Event->key()) {
    case Qt::Key_Left:
        --C;
        break;
    case Qt::Key_Right:
        ++C;
        break;
    case Qt::Key_Up:
        --R;
        break;
    case Qt::Key_Down:
        ++R;
        break;
    case Qt::Key_Home:
        R = GetFixedRows();
        break;
    case Qt::Key_End:
        R = GetRowCount() - 1;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(Event);
        return;
    }
    if (C >= GetFixedCols() && C < GetColCount() && R >= GetFixedRows() && R < GetRowCount()) {
        Selectionne(C, R);
        MontreCellule(GetCol(), GetRow());
    }
}

// --- Printing ------------------------------------------------------------------------------

void TColorStringGrid::ImprimeSur(QPainter& Painter, const QRect& Page, int Dpi)
{
    // Draws the whole grid into one page area, whereas Imprime splits it into numbered pages.
    TPapierQt Papier(Painter, Page, Dpi, font(), PointsImpressionGrille);
    DessineSurCanvas(Papier.Canevas, Papier.Zone);
}

void TColorStringGrid::Imprime()
{
    ImprimePages(true, [this](QPainter& P, const QRect& Page, int Dpi, int Numero) {
        TPapierQt Papier(P, Page, Dpi, font(), PointsImpressionGrille);
        DessinePageImpression(Papier.Canevas, Papier.Zone, Numero);
        // Numero counts from 0: with three pages the answer is true for 0 and 1 and false for 2.
        return Numero + 1 < NbPagesImpression(Papier.Canevas, Papier.Zone);
    });
}

// --- Cell editor ---------------------------------------------------------------------------

TEditeurCellule::TEditeurCellule(TColorStringGrid* Grille) : QLineEdit(Grille), Grille_(Grille)
{
    // The editor stays hidden until Ouvre places it over a cell.
    hide();
}

bool TEditeurCellule::Ouvre(int ACol, int ARow, const QString& Texte, const QString& Masque)
{
    delete validator();
    if (!Masque.isEmpty()) {
        // The mask must match the whole text: with "[0-9]*", the text "12a" makes Ouvre return
        // false and nothing opens.
        const QRegularExpression Expression(QRegularExpression::anchoredPattern(Masque));
        if (!Expression.match(Texte).hasMatch())
            return false;
        setValidator(new QRegularExpressionValidator(Expression, this));
    } else {
        setValidator(nullptr);
    }
    Col_ = ACol;
    Row_ = ARow;
    // Placed over the cell at its current scroll position; the editor does not follow later
    // scrolling.
    setGeometry(Grille_->RectCellule(ACol, ARow));
    setText(Texte);
    show();
    setFocus(Qt::OtherFocusReason);
    return true;
}

QString TEditeurCellule::Ferme()
{
    // Col_ is reset before focus moves and the editor hides, so a focusOutEvent raised by either
    // finds Col_ below 0 and Finit does nothing.
    Col_ = Row_ = -1;
    // Hidden with the focus, the editor would hand it to the next control of
    // the window (the menu tree), where the next keys would run commands.
    if (hasFocus())
        Grille_->setFocus(Qt::OtherFocusReason);
    hide();
    return text();
}

void TEditeurCellule::Finit(TFin Fin)
{
    if (!Ouvert() || Col_ < 0)
        return;
    // With OnFin set, closing the editor is left to that handler.
    if (OnFin)
        OnFin(Fin);
    else
        Ferme();
}

bool TEditeurCellule::event(QEvent* Event)
{
    // Tab and Shift+Tab move within the grid, not to the next control.
    if (Event->type() == QEvent::KeyPress) {
        auto* Touche = static_cast<QKeyEvent*>(Event);
        switch (Touche->key()) {
        case Qt::Key_Tab:
            // Tab with Shift held counts as a move to the previous cell, as Backtab does.
            Finit(Touche->modifiers() & Qt::ShiftModifier ? TFin::Precedente : TFin::Suivante);
            return true;
        case Qt::Key_Backtab:
            Finit(TFin::Precedente);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Finit(TFin::Valide);
            return true;
        case Qt::Key_Escape:
            Finit(TFin::Annule);
            return true;
        default:
            break;
        }
    }
    return QLineEdit::event(Event);
}

void TEditeurCellule::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    // Another window or a popup took the focus for a while: the focus comes
    // back here, the entry still the user's.
    if (FocusAvecLaFenetre(*Event))
        return;
    // Losing the focus to another control of the same window ends the entry as Quitte.
    Finit(TFin::Quitte);
}
