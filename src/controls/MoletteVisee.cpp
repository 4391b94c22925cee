#include "controls/MoletteVisee.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QScrollBar>
#include <QWidget>

namespace {

// Whether the wheel changes the value of W: a combo box, a spin or date box,
// a slider; not a scroll bar, which is what the wheel is for.
bool MoletteChangeValeur(const QWidget& W)
{
    return qobject_cast<const QComboBox*>(&W) != nullptr || qobject_cast<const QAbstractSpinBox*>(&W) != nullptr ||
           (qobject_cast<const QAbstractSlider*>(&W) != nullptr && qobject_cast<const QScrollBar*>(&W) == nullptr);
}

// The box holds the keyboard focus of its window, itself or through its edit.
bool Entree(const QWidget& Boite)
{
    const QWidget* Focus = Boite.window()->focusWidget();
    return Focus != nullptr && (Focus == &Boite || Boite.isAncestorOf(Focus));
}

// A box that a wheel turn would give the focus to would then take that turn.
void SansFocusALaMolette(QWidget& W)
{
    if (W.focusPolicy() == Qt::WheelFocus && MoletteChangeValeur(W))
        W.setFocusPolicy(Qt::StrongFocus);
}

class TMoletteVisee : public QObject {
public:
    explicit TMoletteVisee(QObject* Parent) : QObject(Parent) {}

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
};

} // namespace

void MoletteAuxBoitesVisees(QWidget& Zone)
{
    (new TMoletteVisee(&Zone))->Surveille(Zone);
}
