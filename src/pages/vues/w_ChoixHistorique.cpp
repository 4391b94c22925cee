#include "pages/vues/w_ChoixHistorique.h"

#include "base/ServiceMessage.h"
#include "base/oTraducteur.h"
#include "controls/ImageFond.h"
#include "files/Stats.h"
#include "model/LectureParametre.h"
#include "pagebase/w_blasons.h"
#include "presentation/Archivage.h"

#include <QComboBox>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

enum : int {
    TexteChoisir = 1251,
    TexteAnnuler = 125,
    TexteAjouter = 932,
    TexteFenetre = 1267,
    TexteIllisibles = 3856,
};

} // namespace

Tf_ChoixHistorique::Tf_ChoixHistorique(QWidget* parent) : TDialogue(parent)
{
    setWindowTitle(QString::fromStdString(TexteOuDefaut(TexteFenetre, "Choix du championnat")));
    lb_Choix = new QListWidget(this);
    lb_Choix->setGeometry(8, 8, 185, 220);
    connect(lb_Choix, &QListWidget::itemDoubleClicked, this, [this] { bc_ChoisirClick(); });
    bc_Choisir = CreeBouton(this, TexteChoisir, "Choisir");
    bc_Choisir->SetDefault(true);
    bc_Choisir->OnClick = [this] { bc_ChoisirClick(); };
    bc_Annuler = CreeBoutonAnnuler(this, TexteAnnuler, "Annuler");
    for (TBoutonCopie* b : {bc_Choisir, bc_Annuler})
        b->setFixedSize(90, b->sizeHint().height());
    bc_Choisir->move(8, 236);
    bc_Annuler->move(103, 236);
    Panel1 = new QWidget(this);
    Panel1->setGeometry(201, 8, 225, 260);
    cb_Champ = new QComboBox(Panel1);
    cb_Champ->setGeometry(0, 0, 225, 24);
    bc_Ajouter = CreeBouton(Panel1, TexteAjouter, "Ajouter");
    bc_Ajouter->setFixedSize(113, bc_Ajouter->sizeHint().height());
    bc_Ajouter->move(0, 32);
    bc_Ajouter->OnClick = [this] { bc_AjouterClick(); };
    Panel1->hide();
    setFixedSize(201, 272);
}

void Tf_ChoixHistorique::AjouteLigne(int Position)
{
    auto* Ligne = new QListWidgetItem(
        QString::fromStdString(Archivage::NomArchive(*FStats->GetStat(Position), FSaison)), lb_Choix);
    Ligne->setData(Qt::UserRole, Position);
}

void Tf_ChoixHistorique::RemplitListe(TStats& Stats, int Code, const std::string& AppDir, bool Creation,
                                      const TSaison* Saison)
{
    FStats = &Stats;
    FSaison = Saison;
    FAppDir = AppDir;
    // An archive that could not be read is not listed: the user is told why,
    // once for each file as it stands.
    if (const std::vector<std::string> Illisibles = Stats.IllisiblesASignaler(); !Illisibles.empty()) {
        std::string Noms;
        for (const std::string& Nom : Illisibles)
            Noms += "\n" + Nom;
        MessageUtil(TraduitFmt(TexteIllisibles, {Noms}), BoutonsMessage::Ok);
    }
    lb_Choix->clear();
    const std::vector<std::string> Noms = Archivage::NomsArchives(Stats, Saison);
    int Courante = -1;
    for (int i = 0; i < Stats.Count(); ++i) {
        auto* Ligne = new QListWidgetItem(QString::fromStdString(Noms[static_cast<std::size_t>(i)]), lb_Choix);
        Ligne->setData(Qt::UserRole, i);
        if (Stats.GetStat(i)->GetId() == Code)
            Courante = i;
    }
    // Through the view, so that it does not make its first line current when
    // it takes the focus: only the championship's own archive is current.
    lb_Choix->setCurrentIndex(lb_Choix->model()->index(Courante, 0));
    Panel1->setVisible(Creation);
    Dispose(Creation);
    if (!Creation)
        return;
    cb_Champ->clear();
    if (const TLectureParam* Catalogue = LectureParam()) {
        TListeTextes Divisions;
        Catalogue->RemplitListeDivisions(Divisions);
        for (const TTexteObjet& d : Divisions)
            cb_Champ->addItem(QString::fromStdString(d.Texte), d.Objet);
    }
    const int Index = cb_Champ->findData(Code);
    cb_Champ->setCurrentIndex(Index >= 0 ? Index : 0);
}

void Tf_ChoixHistorique::bc_ChoisirClick()
{
    const QListWidgetItem* Ligne = lb_Choix->currentItem();
    if (Ligne == nullptr || !Ligne->isSelected())
        return;
    Choix = Ligne->data(Qt::UserRole).toInt();
    SetModalResult(ResultatModal::Ok);
}

void Tf_ChoixHistorique::bc_AjouterClick()
{
    if (FStats == nullptr || cb_Champ->currentIndex() < 0)
        return;
    const int Id = cb_Champ->currentData().toInt();
    // A division keeps one archive: a second one would share its file.
    if (const TStat* Existant = FStats->ChercheId(Id)) {
        lb_Choix->setCurrentRow(FStats->IndexOf(Existant));
        return;
    }
    if (Archivage::RefuseEndommagee(*FStats, FAppDir + "stats/", Id))
        return;
    FStats->Ajoute(FAppDir + "stats/", Id);
    AjouteLigne(FStats->Count() - 1);
    lb_Choix->setCurrentRow(FStats->Count() - 1);
    Dispose(true);
}

void Tf_ChoixHistorique::Dispose(bool Creation)
{
    // Each name whole: the list is as wide as its longest, within the screen.
    int Largeur = 185;
    for (int i = 0; i < lb_Choix->count(); ++i)
        Largeur = std::max(Largeur, lb_Choix->fontMetrics().horizontalAdvance(lb_Choix->item(i)->text()) + 16 +
                                        lb_Choix->verticalScrollBar()->sizeHint().width());
    if (const QScreen* Ecran = screen())
        Largeur = std::min(Largeur, Ecran->availableGeometry().width() - (Creation ? 250 : 16) - 16);
    lb_Choix->setFixedWidth(Largeur);
    Panel1->move(Largeur + 16, 8);
    // The title too: a window manager cuts it in the middle ("Choice… nship")
    // when the window is narrower than its text and the title bar's buttons.
    const int Titre = fontMetrics().horizontalAdvance(windowTitle()) + 120;
    setFixedSize(std::max(Titre, Creation ? Largeur + 249 : std::max(201, Largeur + 16)), 272);
}
