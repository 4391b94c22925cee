/*
 * Draws skinned backgrounds and buttons from nine-piece pictures, and provides the panels and
 * controls built on them. PlanMotif turns a picture, its margins and a target size into a list of
 * clipped rectangle copies. DessineMotif lays those copies on a transparent layer and then puts
 * the layer on the canvas; DessineFond and DessineBouton only choose which picture to use.
 * TFondModele and TBoutonModele can take their pictures and margins from another control of their
 * kind, and any change to their TMarge repaints them. TFondScroll puts its controls on an inner
 * panel moved by two scroll bars. An application-wide filter sends Enter and Escape to Default and
 * Cancel buttons, and TLogo shows a PNG or JPEG shrunk to fit.
 */
#include "controls/ImageFond.h"

#include "controls/CanevasQt.h"
#include "controls/Defilement.h"
#include "controls/ImpressionLabels.h"
#include "platform/Couleurs.h"
#include "platform/Imprimante.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <vector>

// ---------------------------------------------------------------- TMarge

void TMarge::Change()
{
    if (OnChange)
        OnChange();
}

void TMarge::SetLeft(uint16_t valeur)
{
    // Change, and so OnChange, runs only when the value really differs.
    if (valeur != FLeft) {
        FLeft = valeur;
        Change();
    }
}

void TMarge::SetTop(uint16_t valeur)
{
    if (valeur != FTop) {
        FTop = valeur;
        Change();
    }
}

void TMarge::SetRight(uint16_t valeur)
{
    if (valeur != FRight) {
        FRight = valeur;
        Change();
    }
}

void TMarge::SetBottom(uint16_t valeur)
{
    if (valeur != FBottom) {
        FBottom = valeur;
        Change();
    }
}

void TMarge::Set(uint16_t left, uint16_t top, uint16_t right, uint16_t bottom)
{
    // Each side goes through its own setter, so OnChange runs once per side that changes, up to
    // four times.
    SetLeft(left);
    SetTop(top);
    SetRight(right);
    SetBottom(bottom);
}

// ---------------------------------------------------------------- nine-piece rule

namespace {

class TPlan {
public:
    // Both rectangles start at the origin; every copy is clipped against them.
    TPlan(QSize bitmap, QSize cible) : FBitmap(QPoint(0, 0), bitmap), FCible(QPoint(0, 0), cible) {}

    // Copies S(x1, y1, x2, y2) to (dx, dy), clipped to the bitmap and the target.
    void Copie(int x1, int y1, int x2, int y2, int dx, int dy)
    {
        // Source bounds are half-open, while QRect corners are inclusive, so Copie(0, 0, 4, 3, …)
        // covers exactly 4 x 3 pixels.
        QRect source(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
        const QRect dansBitmap = source.intersected(FBitmap);
        if (dansBitmap.isEmpty())
            return;
        // The destination shifts by whatever the clipping cut off the source's left and top; a
        // source starting at x1 = -2 lands 2 pixels further right.
        QPoint destination(dx + dansBitmap.left() - x1, dy + dansBitmap.top() - y1);
        const QRect place(destination, dansBitmap.size());
        const QRect visible = place.intersected(FCible);
        if (visible.isEmpty())
            return;
        // Only the part of the source that matches the visible part of the destination is kept.
        const QRect sourceVisible(dansBitmap.topLeft() + (visible.topLeft() - place.topLeft()), visible.size());
        // Copies keep the order of the calls; DessineMotif draws them in that order, so a later
        // copy overwrites an earlier one where they overlap.
        FCopies.push_back({sourceVisible, visible.topLeft()});
    }

    std::vector<TCopieMotif> FCopies;

private:
    QRect FBitmap;
    QRect FCible;
};

// A button narrower than its two ends and one middle copy keeps only the rest
// of its width after that copy for its right end, a flat edge under the ends'
// width: the end is laid again over its last columns, down the whole height.
// Narrower than both ends, each end keeps its outer half.
void PoseBoutDroit(TPlan& plan, QSize bitmap, const TMarge& marge, QSize cible, int basMilieu)
{
    const int W = bitmap.width();
    const int H = bitmap.height();
    const int w = cible.width();
    const int t = marge.Top();
    const int ch = H - t - marge.Bottom();
    // The end is at most half the target's width. For example, w = 10 and a right margin of 8 give
    // bout = 5, so the picture's last 5 columns go at x = 5.
    const int bout = std::min<int>(marge.Right(), w / 2);
    const int x = w - bout;
    if (t > 0)
        plan.Copie(W - bout, 0, W, t, x, 0);
    // The end's middle rows are repeated in bands of ch rows down to where the bottom end starts.
    for (int y = t; y < basMilieu; y += ch)
        plan.Copie(W - bout, t, W, t + ch, x, y);
    const int hb = cible.height() - basMilieu;
    // The bottom end takes the picture's last hb rows, which is everything below basMilieu.
    if (marge.Bottom() > 0 && hb > 0)
        plan.Copie(W - bout, H - hb, W, H, x, basMilieu);
}

} // namespace

std::vector<TCopieMotif> PlanMotif(QSize bitmap, const TMarge& marge, QSize cible, bool bouton)
{
    const int W = bitmap.width();
    const int H = bitmap.height();
    const int w = cible.width();
    const int h = cible.height();
    TPlan plan(bitmap, cible);
    // An empty picture or target yields no copies at all.
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return {};
    const int l = marge.Left();
    const int t = marge.Top();
    const int r = marge.Right();
    const int b = marge.Bottom();
    const int cw = W - l - r;
    const int ch = H - t - b;
    // Without usable margins, the whole picture is tiled; the extra step from <= is clipped. For
    // example, W = 10 and w = 25 give copies at x = 0, 10 and 20, the last one cut to 5 columns.
    if (marge.Vide() || cw <= 0 || ch <= 0) {
        for (int i = 0; i <= w / W; ++i)
            for (int j = 0; j <= h / H; ++j)
                plan.Copie(0, 0, W, H, i * W, j * H);
        return std::move(plan.FCopies);
    }
    // nx and ny count the whole middle bands that fit between the margins. For example, W = 30
    // with l = r = 10 gives cw = 10, and a target of w = 55 gives nx = 3.
    int nx = std::max(0, (w - l - r) / cw);
    int ny = std::max(0, (h - t - b) / ch);
    if (t > 0) {
        plan.Copie(0, 0, l, t, 0, 0);
        for (int i = 0; i < nx; ++i)
            plan.Copie(l, 0, l + cw, t, l + i * cw, 0);
        // The top row finishes with the picture's last reste columns. Continuing the example,
        // reste = 55 - 10 - 30 = 15, so columns 15 to 30 go at x = 40: five middle columns
        // followed by the right corner.
        const int reste = w - l - nx * cw;
        if (reste > 0)
            plan.Copie(W - reste, 0, W, t, l + nx * cw, 0);
    }
    // The left column gets one band more than ny; any excess is clipped at the target's edge or
    // covered by the bottom row.
    if (l > 0)
        for (int j = 0; j <= ny; ++j)
            plan.Copie(0, t, l, t + ch, 0, t + j * ch);
    // One band is given up for each end that exists. A background can drop to -1, which copies no
    // middle at all; a button always keeps one middle band. In the example, nx goes from 3 to 2,
    // so three bands are placed at 10, 20 and 30, and xr = 40.
    if (r > 0)
        --nx;
    if (b > 0)
        --ny;
    if (bouton) {
        nx = std::max(nx, 0);
        ny = std::max(ny, 0);
    }
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            plan.Copie(l, t, l + cw, t + ch, l + i * cw, t + j * ch);
    const int xr = l + (nx + 1) * cw;
    const int yb = t + (ny + 1) * ch;
    if (b > 0) {
        // hb counts the rows left below the middle bands; they come from the picture's bottom, so
        // an hb taller than b also takes some middle rows.
        const int hb = h - yb;
        if (hb > 0) {
            plan.Copie(0, H - hb, l, H, 0, yb);
            for (int i = 0; i <= nx; ++i)
                plan.Copie(l, H - hb, l + cw, H, l + i * cw, yb);
            const int reste = w - xr;
            if (reste > 0)
                plan.Copie(W - reste, H - hb, W, H, xr, yb);
        }
    }
    if (r > 0) {
        // The right column uses the picture's last reste columns, which may include middle columns
        // when reste exceeds r.
        const int reste = w - xr;
        if (reste > 0)
            for (int j = 0; j <= ny; ++j)
                plan.Copie(W - reste, t, W, t + ch, xr, t + j * ch);
        // A button whose right end has less room than the margin gets its end laid again by
        // PoseBoutDroit.
        if (bouton && reste < r)
            PoseBoutDroit(plan, bitmap, marge, cible, yb);
    }
    return std::move(plan.FCopies);
}

void DessineMotif(QPainter& canvas, const QImage& bitmap, const TMarge& marge, QSize cible, bool bouton)
{
    if (bitmap.isNull() || cible.isEmpty())
        return;
    // TemoinDessin is told whether the nine-piece rule applies: the margins are set and leave a
    // middle band in both directions.
    if (TemoinDessin != nullptr)
        TemoinDessin->Motif(canvas, bitmap,
                            !marge.Vide() && bitmap.width() > marge.Left() + marge.Right() &&
                                bitmap.height() > marge.Top() + marge.Bottom(),
                            cible);
    // The copies overlap where a band runs into the next one, and each must
    // replace what lies under it, transparent pixels included, as a plain
    // rectangle copy does: they are laid on a picture of their own first,
    // which then goes over the canvas.
    QImage calque(cible, QImage::Format_ARGB32_Premultiplied);
    calque.fill(Qt::transparent);
    {
        QPainter p(&calque);
        // Source composition makes each copy replace the layer's pixels, alpha included, instead
        // of blending over them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const auto& copie : PlanMotif(bitmap.size(), marge, cible, bouton))
            p.drawImage(copie.Destination, bitmap, copie.Source);
    }
    // The layer is the target's size and is placed at the canvas origin.
    canvas.drawImage(QPoint(0, 0), calque);
}

void DessineFond(QPainter& canvas, QSize cible, const QImage& bitmap, const QImage& selection, const TMarge& marge,
                 bool selectionne)
{
    // The selection picture is used only when the control is selected and a selection picture has
    // been set.
    const QImage& source = selectionne && selection.width() > 0 ? selection : bitmap;
    DessineMotif(canvas, source, marge, cible, false);
}

void DessineBouton(QPainter& canvas, QSize cible, const QImage& up, const QImage& down, const QImage& over,
                   const TMarge& marge, bool enfonce, bool survole)
{
    const QImage* image = &up;
    // Pressed takes priority over hover, and the hover picture is used only when one has been set;
    // an empty chosen picture draws nothing.
    if (enfonce)
        image = &down;
    else if (survole && over.width() > 0)
        image = &over;
    if (image->width() <= 0 || image->height() <= 0)
        return;
    DessineMotif(canvas, *image, marge, cible, true);
}

// ---------------------------------------------------------------- TFondModele

TFondModele::TFondModele(QWidget* parent) : QWidget(parent)
{
    FMargeMotif.OnChange = [this] { update(); };
}

void TFondModele::SetBitmap(const QImage& bitmap)
{
    FBitmap = bitmap;
    update();
}

void TFondModele::SetBitmapSelection(const QImage& bitmap)
{
    FBitmapSelection = bitmap;
    update();
}

void TFondModele::SetModele(TFondModele* modele)
{
    // A control cannot be its own model.
    if (modele == this)
        return;
    FModele = modele;
    update();
}

void TFondModele::Dessine(QPainter& canvas) const
{
    // The pictures and margins come from the model when one is set, but the selection state is
    // always this control's.
    const TFondModele* source = FModele ? FModele.data() : this;
    DessineFond(canvas, size(), source->FBitmap, source->FBitmapSelection, source->FMargeMotif, EstSelectionne());
}

void TFondModele::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    Dessine(canvas);
    if (OnPaint)
        OnPaint(canvas);
}

void TFondModele::mousePressEvent(QMouseEvent* event)
{
    // A click needs both the left press and the release on this control; FPresse carries the press
    // across to the release.
    FPresse = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TFondModele::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clic = FPresse && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPresse = false;
    QWidget::mouseReleaseEvent(event);
    // OnClick runs last, after the base handler and after FPresse is cleared.
    if (clic && OnClick)
        OnClick();
}

void TFondModele::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (OnResize)
        OnResize();
}

TFond::TFond(QWidget* parent) : TFondModele(parent)
{
    resize(50, 50);
}

TFondCopie::TFondCopie(QWidget* parent) : TFondModele(parent)
{
    resize(50, 50);
}

void TFondCopie::ImprimeLabels(QPainter& canvas, const QRect& rect) const
{
    ImprimeLabelsPanneau(canvas, *this, rect);
}

void TFondCopie::ImprimeLabels(const QRect& rect) const
{
    // When the printer has no canvas, nothing is printed.
    if (QPainter* canvas = Imprimante().Canvas())
        ImprimeLabels(*canvas, rect);
}

// ---------------------------------------------------------------- TFondScroll

TFondScroll::TFondScroll(QWidget* parent) : TFondCopie(parent)
{
    // FVue clips the view, and FContenu moves inside it by minus the scroll values; the horizontal
    // bar sits inside the FBande strip.
    FVue = new QWidget(this);
    FContenu = new TFondCopie(FVue);
    FScrollV = new QScrollBar(Qt::Vertical, this);
    FScrollV->setSingleStep(20);
    FScrollV->hide();
    FBande = new QWidget(this);
    FBande->hide();
    FScrollH = new QScrollBar(Qt::Horizontal, FBande);
    FScrollH->setSingleStep(20);
    FBande->resize(width(), FScrollH->sizeHint().height() + 2);
    connect(FScrollV, &QScrollBar::valueChanged, this, [this](int valeur) { FContenu->move(FContenu->x(), -valeur); });
    connect(FScrollH, &QScrollBar::valueChanged, this, [this](int valeur) { FContenu->move(-valeur, FContenu->y()); });
    DefileALaMolette(*this, *FScrollV, *FScrollH);
    ReinitialiseVue();
}

bool TFondScroll::EstPartieInterne(const QWidget* w) const
{
    // These three inner parts are left out when the panel's own children are measured.
    return w == FVue || w == FScrollV || w == FBande;
}

void TFondScroll::ReinitialiseVue()
{
    // The strip lies along the bottom edge; the vertical bar along the right one above it.
    const int hauteurBande = FScrollH->sizeHint().height() + 2;
    // The strip is two pixels taller than the bar, which sits one pixel down inside it.
    FBande->setGeometry(0, height() - hauteurBande, width(), hauteurBande);
    FScrollH->setGeometry(0, 1, FScrollH->width(), FScrollH->sizeHint().height());
    const int largeurBarre = FScrollV->sizeHint().width();
    FScrollV->setGeometry(width() - largeurBarre, 0, largeurBarre, height() - (FBande->isHidden() ? 0 : hauteurBande));
    // The view is inset by FScrollLeft and FScrollTop on both sides.
    FVue->setGeometry(FScrollLeft, FScrollTop, std::max(0, width() - 2 * FScrollLeft),
                      std::max(0, height() - 2 * FScrollTop));
    FContenu->setGeometry(0, 0, FVue->width(), FVue->height());
    // MiseAJourScroll compares the size against FTailleConnue to tell whether this layout is
    // stale.
    FTailleConnue = size();
    MiseAJourScroll();
}

void TFondScroll::resizeEvent(QResizeEvent* event)
{
    TFondCopie::resizeEvent(event);
    ReinitialiseVue();
}

void TFondScroll::SetScrollHorizontal(bool valeur)
{
    FScrollHorizontal = valeur;
    MiseAJourScroll();
}

void TFondScroll::SetScrollVertical(bool valeur)
{
    FScrollVertical = valeur;
    MiseAJourScroll();
}

void TFondScroll::SetScrollLeft(uint8_t valeur)
{
    FScrollLeft = valeur;
    ReinitialiseVue();
    update();
}

void TFondScroll::SetScrollTop(uint8_t valeur)
{
    FScrollTop = valeur;
    ReinitialiseVue();
    update();
}

TFondModele* TFondScroll::ModeleScroll() const
{
    return FContenu->Modele();
}

void TFondScroll::SetModeleScroll(TFondModele* modele)
{
    FContenu->SetModele(modele);
}

void TFondScroll::InsereControle(QWidget* controle)
{
    if (controle == nullptr)
        return;
    // A control made without a parent counts as visible unless it was hidden on purpose.
    const bool explicite = controle->testAttribute(Qt::WA_WState_ExplicitShowHide);
    const bool visible =
        controle->parentWidget() == nullptr ? !(explicite && controle->isHidden()) : !controle->isHidden();
    // Changing the parent hides the control, so its earlier visibility is applied again
    // afterwards.
    controle->setParent(FContenu);
    controle->setVisible(visible);
    MiseAJourScroll();
}

std::vector<QWidget*> TFondScroll::Enfants() const
{
    std::vector<QWidget*> enfants;
    for (QObject* o : FContenu->children())
        if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w->isWindow() == false)
            enfants.push_back(w);
    return enfants;
}

QWidget* TFondScroll::GetControle(int i) const
{
    const auto enfants = Enfants();
    // An index out of range gives nullptr.
    return i >= 0 && i < static_cast<int>(enfants.size()) ? enfants[static_cast<std::size_t>(i)] : nullptr;
}

int TFondScroll::NbControle() const
{
    return static_cast<int>(Enfants().size());
}

int TFondScroll::HauteurContenu() const
{
    int bas = 0;
    for (QWidget* w : Enfants())
        if (!w->isHidden())
            bas = std::max(bas, w->y() + w->height());
    // Controls placed on the panel itself, rather than on its content, still extend the scroll
    // height, though not the width.
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !EstPartieInterne(w) && !w->isHidden())
            bas = std::max(bas, w->y() + w->height());
    return bas;
}

int TFondScroll::LargeurContenu() const
{
    int droite = 0;
    for (QWidget* w : Enfants())
        if (!w->isHidden())
            droite = std::max(droite, w->x() + w->width());
    return droite;
}

void TFondScroll::MiseAJourScroll()
{
    // A hidden panel gets its resize event only when shown: lay the parts out now.
    if (FTailleConnue != size()) {
        ReinitialiseVue();
        return;
    }
    const int hauteur = HauteurContenu();
    const int largeur = LargeurContenu();
    // From the whole view each time: started from the view the two bars
    // left, each bar would keep the other one shown for good.
    FVue->resize(std::max(0, width() - 2 * FScrollLeft), std::max(0, height() - 2 * FScrollTop));
    // A horizontal bar that shortens the view may make the vertical one needed: lay out again then.
    for (int passe = 0; passe < 3; ++passe) {
        if (hauteur > FVue->height() && FScrollVertical) {
            FContenu->setGeometry(FContenu->x(), -FScrollV->value(), FContenu->width(), hauteur);
            FScrollV->setMaximum(hauteur - FVue->height());
            FScrollV->show();
            FScrollH->resize(std::max(0, FBande->width() - FScrollV->width()), FScrollH->height());
            // The view is narrowed for the bar only when the bar is wider than the left inset it
            // already leaves.
            if (FScrollV->width() > FScrollLeft)
                FVue->resize(std::max(0, width() - FScrollLeft - FScrollV->width()), FVue->height());
            // The page step is the view's height less 10, and is set only when that is positive.
            if (FVue->height() - 10 > 0)
                FScrollV->setPageStep(FVue->height() - 10);
        } else {
            FContenu->setGeometry(FContenu->x(), 0, FContenu->width(), FVue->height());
            // With no vertical bar, the value and maximum go back to 0 and the content returns to
            // the top.
            FScrollV->setValue(0);
            FScrollV->setMaximum(0);
            FScrollV->hide();
            FScrollH->resize(FBande->width(), FScrollH->height());
            FVue->resize(std::max(0, width() - 2 * FScrollLeft), FVue->height());
        }
        bool encore = false;
        if (largeur > FVue->width() && FScrollHorizontal) {
            FContenu->setGeometry(-FScrollH->value(), FContenu->y(), largeur, FContenu->height());
            FScrollH->setMaximum(largeur - FVue->width());
            FBande->show();
            // The view is shortened only when the strip is taller than the top inset.
            if (FBande->height() > FScrollTop) {
                const int avant = FVue->height();
                FVue->resize(FVue->width(), std::max(0, height() - FScrollTop - FBande->height()));
                encore = FVue->height() < avant;
            }
            if (FVue->width() - 10 >= 1)
                FScrollH->setPageStep(FVue->width() - 10);
        } else {
            FContenu->setGeometry(0, FContenu->y(), FVue->width(), FContenu->height());
            FBande->hide();
            FScrollH->setValue(0);
            FScrollH->setMaximum(0);
            FVue->resize(FVue->width(), std::max(0, height() - 2 * FScrollTop));
        }
        // When the strip is shown, the vertical bar stops above it.
        FScrollV->setGeometry(width() - FScrollV->width(), 0, FScrollV->width(),
                              height() - (FBande->isHidden() ? 0 : FBande->height()));
        if (!encore)
            break;
    }
}

// ---------------------------------------------------------------- text widths

int LargeurTextes(const QWidget& controle, const std::vector<std::string>& textes)
{
    // The result is the widest text in the control's own font; an empty list gives 0.
    const QFontMetrics mesure(controle.font());
    int largeur = 0;
    for (const std::string& t : textes)
        largeur = std::max(largeur, mesure.horizontalAdvance(QString::fromStdString(t)));
    return largeur;
}

int LargeurCadrePour(const QWidget& controle, const std::vector<std::string>& textes, int minimum)
{
    // The skins' rims take up to four pixels a side; two more keep the text off them.
    constexpr int Rebords = 2 * (4 + 2);
    // Rebords is 12. For example, a widest text of 80 gives 92, but a minimum of 100 gives 100.
    return std::max(minimum, LargeurTextes(controle, textes) + Rebords);
}

// ---------------------------------------------------------------- TBoutonModele

namespace {

// Enter and Escape reach the Default and Cancel buttons of the window that has
// them, whichever of its controls has the focus; a multi-line text keeps Enter.
class TFiltreToucheDialogue : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* cible, QEvent* event) override
    {
        // Returning false lets the event go on to its target as usual.
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* touche = static_cast<QKeyEvent*>(event);
        const int code = touche->key();
        if (code != Qt::Key_Return && code != Qt::Key_Enter && code != Qt::Key_Escape)
            return false;
        // A key with any modifier held is handled as usual.
        if (touche->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        auto* widget = qobject_cast<QWidget*>(cible);
        if (widget == nullptr)
            return false;
        // Enter is left to a text edit, or to its viewport, whose parent is the edit; Escape is
        // always taken here.
        if (code != Qt::Key_Escape &&
            (qobject_cast<QTextEdit*>(widget) != nullptr || qobject_cast<QPlainTextEdit*>(widget) != nullptr ||
             qobject_cast<QTextEdit*>(widget->parentWidget()) != nullptr ||
             qobject_cast<QPlainTextEdit*>(widget->parentWidget()) != nullptr))
            return false;
        // The key is consumed only when a button or a dialog took it.
        return TBoutonModele::TraiteToucheDialogue(widget->window(), code);
    }
};

void InstalleFiltreToucheDialogue()
{
    // The filter is installed once per process, on the first button made, and only once an
    // application object exists.
    static bool installe = false;
    if (installe || QCoreApplication::instance() == nullptr)
        return;
    installe = true;
    QCoreApplication::instance()->installEventFilter(new TFiltreToucheDialogue(QCoreApplication::instance()));
}

} // namespace

TBoutonModele::TBoutonModele(QWidget* parent) : QWidget(parent)
{
    resize(150, 30);
    FMargeMotif.OnChange = [this] { update(); };
    InstalleFiltreToucheDialogue();
}

TBoutonModele::~TBoutonModele() = default;

void TBoutonModele::SetDown(bool valeur)
{
    if (valeur == FDown)
        return;
    // The button repaints only when its pressed state really changes.
    FDown = valeur;
    update();
}

void TBoutonModele::SetDecalX(int valeur)
{
    FDecalX = valeur;
    update();
}

void TBoutonModele::SetDecalY(int valeur)
{
    FDecalY = valeur;
    update();
}

void TBoutonModele::SetModele(TBoutonModele* modele)
{
    if (modele == this)
        return;
    FModele = modele;
    update();
}

void TBoutonModele::SetCouleur(TColor couleur)
{
    FCouleur = couleur;
    update();
}

void TBoutonModele::SetCouleurOver(TColor couleur)
{
    FCouleurOver = couleur;
    update();
}

void TBoutonModele::SetDefault(bool valeur)
{
    // No repaint is needed: only TraiteToucheDialogue reads this flag.
    FDefault = valeur;
}

void TBoutonModele::SetCancel(bool valeur)
{
    FCancel = valeur;
}

void TBoutonModele::SetCaption(const std::string& caption)
{
    FCaption = QString::fromStdString(caption);
    update();
}

void TBoutonModele::SetBitmapUp(const QImage& bitmap)
{
    FBitmapUp = bitmap;
    update();
}

void TBoutonModele::SetBitmapDown(const QImage& bitmap)
{
    FBitmapDown = bitmap;
    update();
}

void TBoutonModele::SetBitmapOver(const QImage& bitmap)
{
    FBitmapOver = bitmap;
    update();
}

void TBoutonModele::Click()
{
    // Closing the dialog or running OnClick may destroy the button; the guard tells whether it
    // still exists.
    QPointer<TBoutonModele> garde(this);
    // A modal dialog is closed with the button's nonzero FModalResult before OnClick runs.
    if (auto* forme = qobject_cast<QDialog*>(window()); forme != nullptr && forme->isModal() && FModalResult != 0)
        forme->done(FModalResult);
    if (garde && OnClick)
        OnClick();
}

void TBoutonModele::Dessine(QPainter& canvas) const
{
    // Pictures and margins may come from the model, but the caption, colours and offsets are
    // always this button's own.
    const TBoutonModele* source = FModele ? FModele.data() : this;
    DessineBouton(canvas, size(), source->FBitmapUp, source->FBitmapDown, source->FBitmapOver, source->FMargeMotif,
                  FDown, FSurvole);
    if (FCaption.isEmpty())
        return;
    canvas.save();
    canvas.setFont(font());
    canvas.setPen(VersQColor(FSurvole ? FCouleurOver : FCouleur));
    const QFontMetrics mesure(font());
    const int largeur = mesure.horizontalAdvance(FCaption);
    const int hauteur = mesure.height();
    // The caption is centred and then moved by the offsets. For example, a width of 150 and a text
    // of 60 give x = 45 + FDecalX; a pressed button moves it one pixel up and left.
    int x = (width() - largeur) / 2 + FDecalX;
    int y = (height() - hauteur) / 2 + FDecalY;
    if (FDown) {
        --x;
        --y;
    }
    DessineTexte(canvas, QRect(x, y, largeur + 1, hauteur), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, FCaption);
    canvas.restore();
}

QSize TBoutonModele::sizeHint() const
{
    const TBoutonModele* source = FModele ? FModele.data() : this;
    const QImage& image = source->FBitmapUp;
    // The caption over the picture's middle band, clear of its rounded ends
    // (a rim of four pixels a side without a picture) wherever the offset
    // moves it.
    const int bout = image.isNull() ? 4 : std::max(source->FMargeMotif.Left(), source->FMargeMotif.Right());
    return {LargeurTextes(*this, {Caption()}) + 2 * (bout + std::abs(FDecalX)),
            image.height() > 0 ? image.height() : 30};
}

void TBoutonModele::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    Dessine(canvas);
    if (OnPaint)
        OnPaint(canvas);
}

void TBoutonModele::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        SetDown(true);
}

void TBoutonModele::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A click needs the press to have happened here, which FDown records, and the release to land
    // inside the button.
    const bool clic = FDown && rect().contains(event->position().toPoint());
    QPointer<TBoutonModele> garde(this);
    if (clic)
        Click();
    // The guard is needed because Click may have destroyed the button.
    if (garde)
        SetDown(false);
}

bool TBoutonModele::SurvolVisible() const
{
    // Entering or leaving repaints only when hovering changes the look: a hover picture, its own
    // or the model's, or a hover colour that differs.
    const bool image = FBitmapOver.width() > 0 || (FModele && FModele->FBitmapOver.width() > 0);
    return image || FCouleur != FCouleurOver;
}

void TBoutonModele::MouseEnter()
{
    FSurvole = true;
    if (SurvolVisible())
        update();
}

void TBoutonModele::MouseLeave()
{
    FSurvole = false;
    if (SurvolVisible())
        update();
}

void TBoutonModele::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    MouseEnter();
}

void TBoutonModele::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    MouseLeave();
}

bool TBoutonModele::TraiteToucheDialogue(QWidget* fenetre, int touche)
{
    if (fenetre == nullptr || !fenetre->isEnabled())
        return false;
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    const bool echap = touche == Qt::Key_Escape;
    if (!entree && !echap)
        return false;
    // The first visible, enabled button in findChildren order takes the key; buttons in nested
    // windows are skipped.
    for (TBoutonModele* bouton : fenetre->findChildren<TBoutonModele*>()) {
        if (bouton->window() != fenetre || !bouton->isVisible() || !bouton->isEnabled())
            continue;
        if ((entree && bouton->FDefault) || (echap && bouton->FCancel)) {
            bouton->Click();
            return true;
        }
    }
    // A form without a Cancel button is closed as its title bar closes it,
    // whichever of its controls would have kept the key.
    if (auto* dialogue = qobject_cast<QDialog*>(fenetre); echap && dialogue != nullptr && dialogue->isVisible()) {
        dialogue->reject();
        return true;
    }
    return false;
}

TBouton::TBouton(QWidget* parent) : TBoutonModele(parent) {}

TBoutonCopie::TBoutonCopie(QWidget* parent) : TBoutonModele(parent) {}

// ---------------------------------------------------------------- TLogo

namespace {

QImage AvecTransparence(const QImage& image, TColor transparente)
{
    QImage resultat = image.convertToFormat(QImage::Format_ARGB32);
    // Alpha is ignored in the comparison, and every pixel matching the key becomes fully
    // transparent.
    const QRgb cle = VersQColor(transparente).rgb() & 0xFFFFFF;
    for (int y = 0; y < resultat.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < resultat.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == cle)
                ligne[x] = 0;
    }
    return resultat;
}

} // namespace

TLogo::TLogo(QWidget* parent) : QWidget(parent)
{
    resize(40, 40);
    // Dessine fills the whole rectangle first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLogo::SetImage(std::unique_ptr<TGraphique> image)
{
    FImage = std::move(image);
    update();
}

void TLogo::ChargeFichier(const std::string& nomFichier)
{
    const QString extension = QFileInfo(QString::fromStdString(nomFichier)).suffix().toLower();
    const char* format = nullptr;
    TGraphique::TGenre genre = TGraphique::TGenre::Png;
    // The extension alone decides the format; any other extension leaves the logo empty.
    if (extension == "png") {
        format = "png";
    } else if (extension == "jpg" || extension == "jpeg") {
        format = "jpeg";
        genre = TGraphique::TGenre::Jpeg;
    }
    // A file that is missing or unreadable leaves the logo empty: the former
    // picture (another person's photograph) must not stand in for it.
    FImage.reset();
    if (format != nullptr && QFileInfo::exists(QString::fromStdString(nomFichier))) {
        QImageReader lecteur(QString::fromStdString(nomFichier), format);
        // The file is read as the format its extension names, whatever its content.
        lecteur.setDecideFormatFromContent(false);
        QImage image = lecteur.read();
        if (!image.isNull()) {
            FImage = std::make_unique<TGraphique>();
            FImage->Genre = genre;
            FImage->Image = std::move(image);
        }
    }
    update();
}

void TLogo::SetCouleurFond(TColor couleur)
{
    FCouleurFond = couleur;
    update();
}

void TLogo::Dessine(QPainter& canvas) const
{
    canvas.fillRect(rect(), VersQColor(FCouleurFond));
    if (!FImage || FImage->Image.isNull() || height() < 1)
        return;
    const QImage& image = FImage->Image;
    // The picture is only ever shrunk, never enlarged, and is placed at the top left. For example,
    // an 80 x 20 picture in a 40 x 40 logo gives min(0.5, 2) = 0.5, so it is drawn 40 x 10.
    double echelle =
        std::min(static_cast<double>(width()) / image.width(), static_cast<double>(height()) / image.height());
    echelle = std::min(echelle, 1.0);
    const QRect place(0, 0, static_cast<int>(std::lround(image.width() * echelle)),
                      static_cast<int>(std::lround(image.height() * echelle)));
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    // A PNG has its CouleurTransparente pixels made transparent again on every paint.
    if (FImage->Genre == TGraphique::TGenre::Png)
        canvas.drawImage(place, AvecTransparence(image, CouleurTransparente));
    else
        canvas.drawImage(place, image);
    canvas.restore();
}

void TLogo::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    Dessine(canvas);
    if (OnPaint)
        OnPaint(canvas);
}
