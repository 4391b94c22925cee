/*
 * Shows the point adjustments of the current championship in a grid and lets the user add a signed
 * number of points to one team's adjustment. The registered command sets Saison and calls
 * FormShow, which fills the grid and the team chooser. b_AjouterClick reads the chooser and the
 * number box. It refuses unreadable, out-of-range or overflowing numbers with a message that puts
 * the user back in the box, and on success it marks the document changed and refills the points.
 * The grid sits in the scroll area's content widget, and PlaceTableau places it again whenever the
 * event filter sees the viewport resized.
 */
#include "pages/reglages/w_Penalite.h"

#include "base/ServiceMessage.h"
#include "base/oTraducteur.h"
#include "controls/ColorStringGrid.h"
#include "model/Championnat.h"
#include "model/Penalites.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pagebase/w_blasons.h"
#include "pages/vues/w_recap.h"
#include "presentation/AjustementPoints.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Text ids passed to TexteOuDefaut and TraduitFmt.
enum : int { TextePoints = 218, TexteAjouter = 932, TextePointsIllisibles = 4003, TexteAjustementPlein = 4004 };

QString Texte(int Id, const char* Defaut)
{
    return QString::fromStdString(TexteOuDefaut(Id, Defaut));
}

// The points box keeps what is typed until Add reads it: a text it cannot
// take is then named rather than silently replaced by the last number it held.
class TBoitePoints : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& texte, int& position) const override
    {
        // Turning Invalid into Intermediate lets any keystroke stay in the box, so b_AjouterClick
        // sees exactly what was typed.
        const QValidator::State etat = QSpinBox::validate(texte, position);
        return etat == QValidator::Invalid ? QValidator::Intermediate : etat;
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        // QSpinBox puts its last valid value back when the box loses focus, so the typed text is
        // saved here first and restored afterwards.
        const QString tape = lineEdit()->text();
        QSpinBox::focusOutEvent(event);
        if (lineEdit()->text() != tape)
            lineEdit()->setText(tape);
    }
};

} // namespace

Tf_Penalite::Tf_Penalite(QWidget* parent) : TFootForm(parent)
{
    cb_Equipe = new QComboBox(this);
    cb_Equipe->setMinimumWidth(200);
    e_Point = new TBoitePoints(this);
    // b_AjouterClick checks these bounds again and quotes them in its message.
    e_Point->setRange(-100, 100);
    e_Point->setValue(0);
    Label1 = new QLabel(Texte(TextePoints, "points"), this);
    b_Ajouter = new QPushButton(Texte(TexteAjouter, "Ajouter"), this);
    connect(b_Ajouter, &QPushButton::clicked, this, [this] { b_AjouterClick(); });

    sb_Tableau = new QScrollArea(this);
    sb_Tableau->setFrameShape(QFrame::NoFrame);
    Contenu = new QWidget;
    sb_Tableau->setWidget(Contenu);
    // The grid is placed inside Contenu by hand. Its own scroll bars and autoresize are off, so
    // the scroll area alone scrolls it.
    sg_Penalite = new TColorStringGrid(Contenu);
    SetGrillePage(sg_Penalite);
    sg_Penalite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_Penalite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_Penalite->SetAutoResize(false);
    sg_Penalite->SetRowCount(1);
    sg_Penalite->SetColCount(2);
    // Lets eventFilter see the viewport's resizes.
    sb_Tableau->viewport()->installEventFilter(this);

    auto* Saisie = new QHBoxLayout;
    Saisie->addStretch();
    Saisie->addWidget(cb_Equipe);
    Saisie->addWidget(e_Point);
    Saisie->addWidget(Label1);
    Saisie->addWidget(b_Ajouter);
    Saisie->addStretch();
    auto* Boite = new QVBoxLayout(this);
    Boite->setContentsMargins(0, 4, 0, 0);
    Boite->addLayout(Saisie);
    Boite->addWidget(sb_Tableau, 1);
}

Tf_Penalite::~Tf_Penalite() = default;

void Tf_Penalite::FormShow()
{
    const TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    cb_Equipe->clear();
    // With no season or no current championship, the grid shrinks to one row and the chooser stays
    // empty.
    if (Champ == nullptr) {
        sg_Penalite->SetRowCount(1);
        PlaceTableau();
        return;
    }
    AjustementPoints::RemplitTableau(*Saison, *Champ, *sg_Penalite);
    for (int i = 0; i < Champ->GetNbEquipe(); ++i) {
        const int Id = Champ->GetEquipe(i);
        cb_Equipe->addItem(QString::fromStdString(Saison->GetNomEquipe(static_cast<uint16_t>(Id))), Id);
    }
    // No team is preselected, so Ajouter does nothing until the user picks one.
    cb_Equipe->setCurrentIndex(-1);
    PlaceTableau();
}

void Tf_Penalite::b_AjouterClick()
{
    TDonneesChampionnat* Champ = Saison != nullptr ? Saison->GetChampCourant() : nullptr;
    if (Champ == nullptr || cb_Equipe->currentIndex() < 0)
        return;
    const int Id = cb_Equipe->currentData().toInt();
    // Stops if the chosen team is no longer in the championship.
    if (Champ->IndexEquipe(Id) < 0)
        return;
    bool Lu = false;
    // An empty or non-numeric text fails toInt. "150" is read, but it is above 100, so it is
    // refused and the message quotes the text and both bounds.
    const int Points = e_Point->cleanText().toInt(&Lu);
    if (!Lu || Points < e_Point->minimum() || Points > e_Point->maximum()) {
        RefusePoints(
            TraduitFmt(TextePointsIllisibles, {e_Point->text().toStdString(), e_Point->minimum(), e_Point->maximum()}));
        return;
    }
    // Zero would change nothing, so it is dropped without a message.
    if (Points == 0)
        return;
    TPenalites& Penalites = Champ->GetPenalites();
    // The adjustment is read before the add so that a refusal can show the previous value, the
    // amount asked, their sum and AjustementMax.
    const int Avant = AjustementPoints::Ajustement(Penalites, static_cast<uint16_t>(Id));
    if (!AjustementPoints::AjoutePoints(Penalites, static_cast<uint16_t>(Id), Points)) {
        RefusePoints(TraduitFmt(TexteAjustementPlein, {cb_Equipe->currentText().toStdString(), Avant, Points,
                                                       Avant + Points, AjustementPoints::AjustementMax}));
        return;
    }
    Modifie();
    // Only the points are refilled, because the team list does not change.
    AjustementPoints::RemplitPoints(*Champ, *sg_Penalite);
}

void Tf_Penalite::RefusePoints(const std::string& Raison)
{
    MessageUtil(Raison, BoutonsMessage::Ok);
    // Back in the box, its text selected, so that the next keys replace it.
    e_Point->setFocus(Qt::OtherFocusReason);
    e_Point->selectAll();
}

void Tf_Penalite::PlaceTableau()
{
    // Each column's line is drawn to its right: the grid is as wide as both.
    const int LargeurTableau = sg_Penalite->LargeurContenu();
    const int Hauteur = sg_Penalite->HauteurContenu();
    const QSize Boite = sb_Tableau->viewport()->size();
    // A 400-pixel grid in a 600-pixel viewport starts at 100. A 700-pixel grid starts at 0, and
    // Contenu below widens to 700 so the area scrolls.
    const int Gauche = std::max((Boite.width() - LargeurTableau) / 2, 0);
    // Centring needs more than 12 pixels of spare height. In a 300-pixel viewport, a 200-pixel
    // grid starts at 50, while a 290-pixel grid starts at 6.
    const int Haut = Boite.height() <= Hauteur + 12 ? 6 : (Boite.height() - Hauteur) / 2;
    sg_Penalite->setGeometry(Gauche, Haut, LargeurTableau, Hauteur);
    // Contenu never gets smaller than the viewport, and it keeps 6 pixels below the grid.
    Contenu->resize(std::max(Boite.width(), Gauche + LargeurTableau), std::max(Boite.height(), Haut + Hauteur + 6));
}

bool Tf_Penalite::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == sb_Tableau->viewport() && event->type() == QEvent::Resize)
        PlaceTableau();
    return TFootForm::eventFilter(objet, event);
}

void EnregistrePagesReglages()
{
    // A new page every time.
    EnregistrePage<Tf_Penalite>({Commande::Penalites}, [](Tf_Penalite& Page, TPrincipale& Principale, int) {
        // Saison must be set before FormShow reads it.
        Page.Saison = Principale.GetSaison();
        Page.FormShow();
    });
}
