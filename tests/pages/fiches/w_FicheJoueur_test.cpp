/*
 * Tests the player card dialog against the sample season. The fixture installs the French texts
 * and queues scripted replies; Ouvre runs ExecuteFicheJoueur on the current championship,
 * returning true on OK and filling the optional change flag. TEtat snapshots every field the card
 * can write, so a test compares before and after with one equality. Some tests drive
 * Tf_FicheJoueurEx by hand or send raw key events to test the field filters; the photo tests
 * install an image library in a temporary folder.
 */
#include "pages/fiches/w_FicheJoueur.h"

#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "controls/ImageFond.h"
#include "engine/RechercheJoueurs.h"
#include "files/ImageManager.h"
#include "files/TraiteurFichier.h"
#include "model/SaisonFoot.h"
#include "pagebase/DefType.h"
#include "support/MessagesScriptes.h"
#include "support/SaisonExemple.h"
#include "support/TestSupport.h"
#include "support_ui/DialoguesScriptes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using testsupport::TDialoguesScriptes;
using testsupport::TMessagesScriptes;

std::string T(const QString& s)
{
    return s.toStdString();
}

class FicheJoueurTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleTraducteur(std::make_unique<TTraducteur>(AppDir() + "texte/Textefr.txt"));
        Saison = testsupport::CreeSaisonComplete();
    }
    void TearDown() override
    {
        // Undoes the registration made by the page-service test, then the translator, so no test
        // leaves global state behind.
        EnregistreFicheJoueur(nullptr);
        InstalleTraducteur(nullptr);
    }
    TJoueur* Joueur(int Id) { return Saison->Joueurs().ChercheId(Id); }
    // Runs the card on J with the scripted treatment; true on OK.
    bool Ouvre(TJoueur*& J, int Mode, std::function<void(Tf_FicheJoueur&)> Action, bool* Change = nullptr)
    {
        // The action is copied into the reply because the reply runs later, while
        // ExecuteFicheJoueur shows the card.
        Dialogues.Repond([Action](QDialog& d) { Action(dynamic_cast<Tf_FicheJoueur&>(d)); });
        return ExecuteFicheJoueur(*Saison, Saison->GetNumChampCourant(), J, Mode, Change);
    }
    static void Valide(Tf_FicheJoueur& F) { F.b_ValiderClick(); }
    // What the user types over a field's text.
    static void Retape(QLineEdit* E, const char* Texte)
    {
        // Clearing with a key rather than setText makes the whole change go through the field's
        // key handling, as a user's typing would.
        E->selectAll();
        QTest::keyClick(E, Qt::Key_Backspace);
        QTest::keyClicks(E, Texte);
    }

    std::unique_ptr<TSaisonFootball> Saison;
    TDialoguesScriptes Dialogues;
    TMessagesScriptes Messages;
    testsupport::TempDir Dossier;
};

// Every field the card writes, to tell exactly what an OK changed.
struct TEtat {
    std::string Nom, Prenom, SelectionNationale;
    int Age, CodePays, Poste, Duree, Contrat, ClubPrec, Taille, Poids, Date, Maillot, MaillotNational, Club, Nationale,
        nSelection, Image, NbHistorique;
    explicit TEtat(const TJoueur& J)
        : Nom(J.Nom), Prenom(J.Prenom), SelectionNationale(J.SelectionNationale), Age(J.Age), CodePays(J.CodePays),
          Poste(J.Poste), Duree(J.Duree), Contrat(J.Contrat), ClubPrec(J.ClubPrec), Taille(J.Taille), Poids(J.Poids),
          Date(J.DateNaissance), Maillot(J.Maillot), MaillotNational(J.MaillotNational), Club(J.EquipeClub),
          Nationale(J.EquipeNationale), nSelection(J.nSelectionNationale), Image(J.Image),
          NbHistorique(J.NbHistorique())
    {
    }
    // Defaulted comparison checks each member in turn, so any field the card wrote makes two
    // snapshots differ.
    bool operator==(const TEtat&) const = default;
};

} // namespace

TEST_F(FicheJoueurTest, MontreLesChampsDuJoueur)
{
    TJoueur* J = Joueur(1); // Alpha Ali, Lyon forward
    J->Taille = 182;
    J->DateNaissance = NumeroJour(1995, 3, 7);
    J->AjouteHistorique({1999, 101, 1, 30, 4, 2, 1});
    bool Vu = false;
    // Mode 0x30000 is the one that shows the season panel FondCopie3, which mode 0 hides.
    const bool Ok = Ouvre(J, 0x30000, [&](Tf_FicheJoueur& F) {
        Vu = true;
        EXPECT_EQ(F.Titre(), TraduitFmt(83, {"Ali", "Alpha", "Lyon"}));
        EXPECT_EQ(T(F.e_Nom->text()), "Alpha");
        EXPECT_EQ(T(F.e_Prenom->text()), "Ali");
        EXPECT_EQ(T(F.e_Age->text()), "1995");
        EXPECT_EQ(T(F.e_NumMaillot->text()), "1");
        EXPECT_EQ(F.cb_Poste->currentIndex(), 3);
        EXPECT_EQ(T(F.cb_Nationalite->currentText()), "France");
        EXPECT_EQ(T(F.e_Anciennete->text()), "2020");
        EXPECT_EQ(T(F.e_Duree->text()), TraduitFmt(91, {3}));
        EXPECT_EQ(T(F.cb_ClubPrec->currentText()), "Ancien Club");
        EXPECT_FALSE(F.cb_Actuel->isVisibleTo(&F)) << "club choice only in an international championship";
        EXPECT_EQ(T(F.e_Taille->text()), "182");
        EXPECT_EQ(T(F.e_Poids->text()), "");
        EXPECT_EQ(T(F.e_DateComplete->text()), "07/03/1995");
        EXPECT_TRUE(F.FondCopie3->isVisibleTo(&F));
        ASSERT_EQ(F.sg_Historique->rowCount(), 1);
        // A season is labelled by its first year and the last two digits of the next: 1999 gives
        // "1999-00".
        EXPECT_EQ(T(F.sg_Historique->item(0, 0)->text()), "1999-00");
        EXPECT_EQ(T(F.sg_Historique->item(0, 1)->text()), "Autre & Cie");
        EXPECT_EQ(T(F.sg_Historique->item(0, 3)->text()), "30");
        F.SetModalResult(ResultatModal::Annuler);
    });
    EXPECT_TRUE(Vu);
    EXPECT_FALSE(Ok);

    // Unknowns: an age and arrival year of 0, a contract of 0, no shirt.
    J->Age = 0;
    J->Duree = 0;
    J->Contrat = 0;
    J->Maillot = 0;
    Ouvre(J, 0, [&](Tf_FicheJoueur& F) {
        EXPECT_EQ(T(F.e_Age->text()), Traduit(84));
        EXPECT_EQ(T(F.e_Anciennete->text()), Traduit(84));
        EXPECT_EQ(T(F.e_Duree->text()), Traduit(84));
        // A shirt of 0 is shown as "-", while the other zeros show the unknown text.
        EXPECT_EQ(T(F.e_NumMaillot->text()), "-");
        EXPECT_FALSE(F.FondCopie3->isVisibleTo(&F)) << "no season panel without bit 16";
        F.SetModalResult(ResultatModal::Annuler);
    });
}

TEST_F(FicheJoueurTest, ValiderEcritLesChampsModifies)
{
    TJoueur* J = Joueur(2); // Bravo Bob
    const TEtat Avant(*J);
    bool Change = true;
    // Untouched: nothing is written, nothing reported.
    EXPECT_TRUE(Ouvre(J, 0x30000, Valide, &Change));
    EXPECT_FALSE(Change);
    EXPECT_EQ(TEtat(*J), Avant);

    EXPECT_TRUE(Ouvre(
        J, 0x30000,
        [](Tf_FicheJoueur& F) {
            F.e_Prenom->setText("Robert");
            F.e_Taille->setText("190");
            F.cb_Nationalite->setEditText("France");
            F.b_ValiderClick();
        },
        &Change));
    EXPECT_TRUE(Change);
    ASSERT_EQ(J, Joueur(2));
    TEtat Attendu = Avant;
    Attendu.Prenom = "Robert";
    Attendu.Taille = 190;
    // "France" is listed first, so choosing it stores country 0.
    Attendu.CodePays = 0;
    EXPECT_EQ(TEtat(*J), Attendu);
    // The search finds the player under the upper-case form of his new names.
    EXPECT_EQ(Saison->Joueurs().ChercheNom("BRAVO", "ROBERT"), J) << "found under the new name";

    // The contract: "s" is the season's end (98); a stored 0 goes back as 99.
    EXPECT_TRUE(Ouvre(J, 0, [](Tf_FicheJoueur& F) {
        F.e_Duree->setText("s");
        EXPECT_EQ(T(F.e_Duree->text()), Traduit(89));
        F.b_ValiderClick();
    }));
    EXPECT_EQ(J->Contrat, 98);
    J->Contrat = 0;
    // The stored 0 is shown as unknown, but OK writes 99 back, so the value differs and the change
    // flag is set.
    Ouvre(J, 0, Valide, &Change);
    EXPECT_EQ(J->Contrat, 99);
    EXPECT_TRUE(Change);
}

TEST_F(FicheJoueurTest, AnneeArriveeEtNombresHorsLimites)
{
    TJoueur* J = Joueur(3);
    // Short entries are kept as typed ("05" gives 5), a four-digit year as year minus 1900 ("2005"
    // gives 105), an empty field gives 0; "2300" and "1899" are refused and the stored 50 stays.
    const std::pair<const char*, int> Cas[] = {{"5", 5}, {"05", 5}, {"2005", 105}, {"2300", 50}, {"", 0}, {"1899", 50}};
    for (const auto& [Texte, Duree] : Cas) {
        SCOPED_TRACE(Texte);
        J->Duree = 50;
        Ouvre(J, 0, [Texte](Tf_FicheJoueur& F) {
            F.e_Anciennete->setText(Texte);
            F.b_ValiderClick();
            // A refused value keeps the card open, so the reply cancels to end the run.
            if (F.isVisible()) // refused, named: the stored year stays
                F.SetModalResult(ResultatModal::Annuler);
        });
        EXPECT_EQ(J->Duree, Duree);
    }
    // An empty former club is no club, not the first of the list.
    J->ClubPrec = 1;
    Ouvre(J, 0, [](Tf_FicheJoueur& F) {
        // With no entry chosen and empty text, the former club becomes 65535 rather than entry 0.
        F.cb_ClubPrec->setCurrentIndex(-1);
        F.cb_ClubPrec->setEditText("");
        F.b_ValiderClick();
    });
    EXPECT_EQ(J->ClubPrec, 65535);
    // A new former club is added to the season's list, folded.
    Ouvre(J, 0, [](Tf_FicheJoueur& F) {
        F.cb_ClubPrec->setEditText("Stade Rémois");
        F.b_ValiderClick();
    });
    // The new club is stored in upper case without its accent.
    EXPECT_EQ(Saison->GetClubPrec(J->ClubPrec), "STADE REMOIS");
}

TEST_F(FicheJoueurTest, AnnulerNeChangeRien)
{
    TJoueur* J = Joueur(1);
    J->AjouteHistorique({2003, 101, 0, 10, 1, 0, 0});
    J->AjouteHistorique({2004, 101, 1, 20, 2, 0, 0});
    const TEtat Avant(*J);
    const int NbClubs = Saison->NbClubPrec();
    // The edits and the deleted career row exist only on the card: Cancel leaves both history
    // rows, every field and the club list as they were.
    EXPECT_FALSE(Ouvre(J, 0x30000, [](Tf_FicheJoueur& F) {
        F.e_Nom->setText("Autre");
        F.e_Taille->setText("200");
        F.cb_ClubPrec->setEditText("Nouveau club");
        F.sg_Historique->setCurrentCell(0, 0);
        F.bc_EffacerClick();
        EXPECT_EQ(F.sg_Historique->rowCount(), 1);
        EXPECT_EQ(T(F.sg_Historique->item(0, 0)->text()), "2004-05");
        F.SetModalResult(ResultatModal::Annuler);
    }));
    EXPECT_EQ(TEtat(*J), Avant);
    ASSERT_EQ(J->NbHistorique(), 2);
    EXPECT_EQ(J->GetHistorique(0)->StatAnnee, 2003);
    EXPECT_EQ(Saison->NbClubPrec(), NbClubs);
}

TEST_F(FicheJoueurTest, CarriereAjouteeEtRetiree)
{
    TJoueur* J = Joueur(1);
    // Three earlier seasons typed in a row, then the dialog cancelled.
    int Fois = 0;
    // Three replies for the career dialog: the first sets 2010, a new club and the insert option,
    // and each sets 10, 11 and 12 matches; the queued Cancel then ends the run of additions.
    for (int i = 0; i < 3; ++i)
        Dialogues.Repond([&Fois](QDialog& d) {
            auto& A = dynamic_cast<Tf_ajouthist&>(d);
            if (Fois == 0) {
                A.ud_Saison->setValue(2010);
                A.cb_Actuel->setEditText("Club Neuf");
                A.cb_InsereAutre->setChecked(true);
            }
            A.ud_Matchs->setValue(10 + Fois++);
            A.SetModalResult(ResultatModal::Ok);
        });
    Dialogues.RepondResultat(ResultatModal::Annuler);
    // The card itself is driven by hand; only the career dialog goes through the service.
    Tf_FicheJoueurEx Fiche;
    Fiche.Saison = Saison.get();
    Fiche.Joueur = J;
    Fiche.FormShow();
    Fiche.bc_AjouterClick();
    ASSERT_EQ(Fiche.sg_Historique->rowCount(), 3) << "the empty first row is used";
    EXPECT_EQ(T(Fiche.sg_Historique->item(0, 0)->text()), "2010-11");
    // After 2010 the next entries are earlier seasons, so the third, 2008 with 12 matches, is
    // last; deleting row 1 removes 2009.
    EXPECT_EQ(T(Fiche.sg_Historique->item(2, 0)->text()), "2008-09");
    Fiche.sg_Historique->setCurrentCell(1, 0);
    Fiche.bc_EffacerClick();
    ASSERT_EQ(Fiche.sg_Historique->rowCount(), 2);
    Fiche.b_ValiderClick();
    EXPECT_EQ(Fiche.Tag, 1);
    ASSERT_EQ(J->NbHistorique(), 2);
    EXPECT_EQ(J->GetHistorique(0)->StatAnnee, 2008) << "kept in year order";
    EXPECT_EQ(J->GetHistorique(0)->StatMatch, 12);
    EXPECT_EQ(J->GetHistorique(1)->StatAnnee, 2010);
    EXPECT_EQ(Saison->GetClubPrec(J->GetHistorique(1)->Equipe), "CLUB NEUF");
}

TEST_F(FicheJoueurTest, CreationDunJoueur)
{
    const int Nombre = Saison->Joueurs().Nombre();
    // A null player with mode 0x10000 + 2 creates one in club 2, as the club check shows; the card
    // starts as a midfielder with an unknown contract.
    TJoueur* J = nullptr;
    bool Change = false;
    EXPECT_TRUE(Ouvre(
        J, 0x10000 + 2,
        [](Tf_FicheJoueur& F) {
            EXPECT_EQ(F.Titre(), Traduit(88));
            EXPECT_EQ(F.cb_Poste->currentIndex(), 2) << "midfielder by default";
            EXPECT_EQ(T(F.e_Duree->text()), Traduit(84));
            F.e_Nom->setText("Zoulou");
            F.e_Prenom->setText("Zed");
            F.e_Age->setText("01");
            F.b_ValiderClick();
        },
        &Change));
    EXPECT_TRUE(Change);
    ASSERT_NE(J, nullptr);
    EXPECT_EQ(Saison->Joueurs().Nombre(), Nombre + 1);
    EXPECT_EQ(Saison->Joueurs().ChercheNom("ZOULOU", "ZED"), J);
    EXPECT_EQ(J->EquipeClub, 2);
    EXPECT_EQ(J->GetNumeroPoste(), 3);
    // "01" is kept as 1, and an unknown contract is written as 99; position index 2 reads back as
    // position number 3.
    EXPECT_EQ(J->Age, 1);
    EXPECT_EQ(J->Contrat, 99);
    EXPECT_GT(J->Numero, 7) << "the next id";

    // An empty name creates nothing, though the card closes with OK.
    J = nullptr;
    // Without a name the card closes with OK yet creates nothing and reports no change.
    EXPECT_TRUE(Ouvre(J, 2, Valide, &Change));
    EXPECT_EQ(J, nullptr);
    EXPECT_FALSE(Change);
    EXPECT_EQ(Saison->Joueurs().Nombre(), Nombre + 1);
}

TEST_F(FicheJoueurTest, NomDunJoueurDunAutreClub)
{
    // Charlie Carl plays for Nice (1); the card creates a player for Paris (2).
    TJoueur* Charlie = Joueur(3);
    // Typing an existing player's names asks whether to take him from Nice; No makes a separate
    // player for club 2 and leaves Charlie at Nice.
    Messages.Repond(ReponseMessage::Non);
    TJoueur* J = nullptr;
    Ouvre(J, 0x10000 + 2, [](Tf_FicheJoueur& F) {
        F.e_Nom->setText("Charlie");
        F.e_Prenom->setText("Carl");
        F.b_ValiderClick();
    });
    ASSERT_FALSE(Messages.Messages.empty());
    EXPECT_EQ(Messages.Messages.back().Texte, TraduitFmt(99, {"Nice"}));
    ASSERT_NE(J, nullptr);
    EXPECT_NE(J, Charlie) << "No: a new player";
    EXPECT_EQ(Charlie->EquipeClub, 1);
    EXPECT_EQ(J->EquipeClub, 2);

    // Yes: he moves, his former club is the one he leaves.
    Messages.Messages.clear();
    Messages.Repond(ReponseMessage::Oui);
    J = nullptr;
    // With Yes the card switches to Delta at once: his birth year shows and Cancel is hidden,
    // before OK is clicked.
    Ouvre(J, 0x10000 + 3, [](Tf_FicheJoueur& F) {
        F.e_Nom->setText("Delta");
        F.e_Prenom->setText("Dan");
        EXPECT_FALSE(F.b_Annuler->isVisibleTo(&F));
        EXPECT_EQ(T(F.e_Age->text()), "1995") << "his data are shown";
        F.b_ValiderClick();
    });
    EXPECT_EQ(Messages.Messages.size(), 1u);
    ASSERT_NE(J, nullptr);
    EXPECT_EQ(J->Numero, 4);
    EXPECT_EQ(J->EquipeClub, 3);
    EXPECT_EQ(Saison->GetClubPrec(J->ClubPrec), "Nice");
    EXPECT_EQ(J->Duree, Saison->GetChampCourant()->GetOption(8));
    // The player is moved, not added: the count stays 8, his former club is Nice and his arrival
    // year is the current championship's option 8.
    EXPECT_EQ(Saison->Joueurs().Nombre(), 8);
}

TEST_F(FicheJoueurTest, OuverteParLaBaseDesPages)
{
    // Registers the card with the page service; AfficheFicheJoueur returns the player's id on OK
    // and 0 on Cancel.
    EnregistrePagesFiches();
    Dialogues.Repond([](QDialog& d) {
        auto& F = dynamic_cast<Tf_FicheJoueur&>(d);
        EXPECT_EQ(T(F.e_Nom->text()), "Echo");
        F.e_Poids->setText("75");
        F.b_ValiderClick();
    });
    bool Change = false;
    ASSERT_EQ(AfficheFicheJoueur(5, *Saison, &Change), 5);
    EXPECT_EQ(Joueur(5)->Poids, 75);
    EXPECT_TRUE(Change);
    Dialogues.Repond([](QDialog& d) { Valide(dynamic_cast<Tf_FicheJoueur&>(d)); });
    EXPECT_EQ(AfficheFicheJoueur(5, *Saison, &Change), 5);
    EXPECT_FALSE(Change) << "an untouched OK";
    EXPECT_EQ(Dialogues.TitresFormes.size(), 2u);
    Dialogues.RepondResultat(ResultatModal::Annuler);
    EXPECT_EQ(AfficheFicheJoueur(5, *Saison), 0);
}

TEST_F(FicheJoueurTest, ToucheFiltreesDesChampsNumeriques)
{
    Tf_FicheJoueurEx F;
    F.Saison = Saison.get();
    F.Joueur = Joueur(1);
    F.FormShow();
    // Each character is sent as its own key event with key code 0 and the character as text, so
    // the field's key filter judges every key.
    auto Tape = [](QLineEdit* E, const QString& Texte) {
        for (QChar C : Texte) {
            QKeyEvent Appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(C));
            QApplication::sendEvent(E, &Appui);
        }
    };
    // The contract takes one key and shows its meaning.
    Tape(F.e_Duree, "x");
    // The contract takes a single meaningful key: "x" is refused and leaves the text shown for 3,
    // "1" gives text 90, "i" the unknown text.
    EXPECT_EQ(T(F.e_Duree->text()), TraduitFmt(91, {3})) << "other keys are refused";
    Tape(F.e_Duree, "1");
    EXPECT_EQ(T(F.e_Duree->text()), Traduit(90));
    Tape(F.e_Duree, "i");
    EXPECT_EQ(T(F.e_Duree->text()), Traduit(84));
    // "I" makes the year of birth unknown; a digit then starts it again; four digits at most.
    F.e_Age->clear();
    Tape(F.e_Age, "i");
    EXPECT_EQ(T(F.e_Age->text()), Traduit(84));
    // "a" is dropped and the field stops at four digits, so "2a0031" ends as "2003".
    Tape(F.e_Age, "2a0031");
    EXPECT_EQ(T(F.e_Age->text()), "2003");
    // The shirt drops its "-" and takes digits only.
    F.e_NumMaillot->setText("-");
    Tape(F.e_NumMaillot, "1x2");
    EXPECT_EQ(T(F.e_NumMaillot->text()), "12");
    F.e_Taille->clear();
    // The height field drops letters but keeps all four digits here.
    Tape(F.e_Taille, "18a05");
    EXPECT_EQ(T(F.e_Taille->text()), "1805");
}

namespace {

// A grey JPEG saved as the next player photograph of the library.
int AjoutePhoto(TImageManager& Images)
{
    // A 20 by 24 picture with four bytes per pixel: grey 128 in the first three bytes and 255 in
    // the fourth.
    TImage Photo(20, 24);
    for (int y = 0; y < Photo.Hauteur(); ++y)
        for (int x = 0; x < Photo.Largeur(); ++x) {
            uint8_t* p = Photo.Ligne(y) + 4 * x;
            p[0] = p[1] = p[2] = 128;
            p[3] = 255;
        }
    return Images.Ajoute(TImageManager::Joueur, Photo, "Alpha");
}

// Installs an image library on the given folder for the object's lifetime and removes it on
// destruction, so later tests do not see it.
class PhotoInstallee {
public:
    explicit PhotoInstallee(const std::string& Dossier)
    {
        InstalleImageManager(std::make_unique<TImageManager>(Dossier));
    }
    ~PhotoInstallee() { InstalleImageManager(nullptr); }
};

} // namespace

TEST_F(FicheJoueurTest, PhotoDuJoueur)
{
    testsupport::TempDir Dossier;
    PhotoInstallee Installe(Dossier.path().string());
    const int Id = AjoutePhoto(*ImageManager());
    ASSERT_GT(Id, 0);
    TJoueur* J = Joueur(1);
    J->Image = static_cast<uint16_t>(Id);
    Ouvre(J, 0x30000, [](Tf_FicheJoueur& F) {
        ASSERT_NE(F.LogoJoueur->Image(), nullptr) << "the photograph is shown";
        F.SetModalResult(ResultatModal::Annuler);
    });

    // A file gone from the folder: an empty frame, and the id is kept.
    std::filesystem::remove(ImageManager()->NomFichier(TImageManager::Joueur, Id));
    bool Change = true;
    Ouvre(
        J, 0x30000,
        [](Tf_FicheJoueur& F) {
            EXPECT_EQ(F.LogoJoueur->Image(), nullptr);
            F.b_ValiderClick();
        },
        &Change);
    EXPECT_EQ(J->Image, Id);
    EXPECT_FALSE(Change);

    Ouvre(J, 0x30000, [](Tf_FicheJoueur& F) {
        // Deleting the picture sets the player's image to 0.
        F.b_DelPictureClick();
        F.b_ValiderClick();
    });
    EXPECT_EQ(J->Image, 0);
}

TEST_F(FicheJoueurTest, AideEtHauteurDesOnglets)
{
    testsupport::TBureauEnregistre Bureau;
    // The help page must exist: a missing one is said in a message, not opened.
    testsupport::TempDir Aide;
    std::filesystem::create_directories(Aide / "html");
    testsupport::WriteWholeFile(Aide / "html/menueff.htm", "<html></html>");
    SetDossierAideFiches(Aide.str());
    TJoueur* J = Joueur(1);
    Ouvre(J, 0x30000, [](Tf_FicheJoueur& F) {
        EXPECT_EQ(F.b_aide->text().toStdString(), Traduit(787));
        // The tab control is 215 high on the general tab and 401 on the career tab, and returns to
        // 215.
        EXPECT_EQ(F.pc_FicheJoueur->height(), 215) << "from the first showing";
        F.pc_FicheJoueur->setCurrentWidget(F.ts_Carriere);
        EXPECT_EQ(F.pc_FicheJoueur->height(), 401);
        F.pc_FicheJoueur->setCurrentWidget(F.ts_Generale);
        EXPECT_EQ(F.pc_FicheJoueur->height(), 215);
        F.b_aide->click();
        F.SetModalResult(ResultatModal::Annuler);
    });
    SetDossierAideFiches("");
    ASSERT_EQ(Bureau.Urls.size(), 1u);
    EXPECT_NE(Bureau.Urls[0].find("html/menueff.htm"), std::string::npos) << Bureau.Urls[0];
}

TEST_F(FicheJoueurTest, DateDeNaissanceAQuatreChiffres)
{
    TJoueur* J = Joueur(2);
    // Runs the card once with the date typed, validates, and returns the stored day number.
    auto Tape = [&](const QString& Texte) {
        Ouvre(J, 0x30000, [&](Tf_FicheJoueur& F) {
            F.e_DateComplete->setText(Texte);
            F.b_ValiderClick();
        });
        return J->DateNaissance;
    };
    EXPECT_EQ(Tape("07/03/1995"), NumeroJour(1995, 3, 7));
    Ouvre(J, 0x30000, [](Tf_FicheJoueur& F) {
        EXPECT_EQ(T(F.e_DateComplete->text()), "07/03/1995") << "shown back as typed";
        F.SetModalResult(ResultatModal::Annuler);
    });
    EXPECT_EQ(Tape(""), 0);
    Ouvre(J, 0x30000, [](Tf_FicheJoueur& F) {
        // An empty date stores 0 and shows only the input mask's separators.
        EXPECT_EQ(F.e_DateComplete->displayText().toStdString(), "  /  /    ");
        F.SetModalResult(ResultatModal::Annuler);
    });
}

TEST_F(FicheJoueurTest, FermerApresUnDeplacementVautValider)
{
    // Yes moves Delta (Nice) to Brest; the title-bar close keeps and reports it.
    Messages.Repond(ReponseMessage::Oui);
    TJoueur* J = nullptr;
    bool Change = false;
    const bool Ok = Ouvre(
        J, 0x10000 + 4,
        [](Tf_FicheJoueur& F) {
            F.e_Nom->setText("Delta");
            F.e_Prenom->setText("Dan");
            F.close();
        },
        &Change);
    EXPECT_TRUE(Ok);
    EXPECT_TRUE(Change);
    ASSERT_NE(J, nullptr);
    EXPECT_EQ(J->EquipeClub, 4);

    // Without a match, closing is still Cancel.
    J = nullptr;
    // With no existing player matched, closing is Cancel: false, and no player is created.
    const bool Ferme = Ouvre(J, 0x10000 + 4, [](Tf_FicheJoueur& F) {
        F.e_Nom->setText("Inconnu");
        F.close();
    });
    EXPECT_FALSE(Ferme);
    EXPECT_EQ(Saison->Joueurs().ChercheNom("INCONNU", ""), nullptr);
}

TEST_F(FicheJoueurTest, ClubQuitteAvecAccentNestAjouteQuUneFois)
{
    // Charlie's current team gets an accented name, so the club he leaves must be found again and
    // not added twice.
    Saison->SetNomEquipe(1, "Évian"); // Charlie and Delta's team
    const int Clubs = Saison->NbClubPrec();
    Messages.Repond(ReponseMessage::Oui);
    TJoueur* J = nullptr;
    Ouvre(J, 0x10000 + 2, [](Tf_FicheJoueur& F) {
        F.e_Nom->setText("Charlie");
        F.e_Prenom->setText("Carl");
        F.b_ValiderClick();
    });
    ASSERT_NE(J, nullptr);
    EXPECT_EQ(Saison->NbClubPrec(), Clubs + 1);
    // The former club added on a move keeps its accent, unlike a former club typed on the card.
    EXPECT_EQ(Saison->GetClubPrec(J->ClubPrec), "Évian");

    bool Change = true;
    Ouvre(J, 0x30002, Valide, &Change);
    EXPECT_FALSE(Change) << "an untouched OK";
    EXPECT_EQ(Saison->NbClubPrec(), Clubs + 1);
    EXPECT_EQ(Saison->GetClubPrec(J->ClubPrec), "Évian");
}

TEST_F(FicheJoueurTest, UneValeurQueLaFicheNePeutGarderEstNommee)
{
    TJoueur* J = Joueur(2); // Bravo Bob, born in 1995
    const TEtat Avant(*J);
    // The field typed into (none: the nationality), the keys, the message and what it names.
    const std::tuple<QLineEdit * Tf_FicheJoueur::*, const char*, int, const char*> Cas[] = {
        {&Tf_FicheJoueur::e_Age, "1900", 3837, "1900"},
        {&Tf_FicheJoueur::e_Age, "198", 3837, "198"},
        {&Tf_FicheJoueur::e_NumMaillot, "999", 3834, "999"},
        {&Tf_FicheJoueur::e_Anciennete, "2300", 3880, "2300"},
        {nullptr, "Atlantide", 3835, "Atlantide"},
        {&Tf_FicheJoueur::e_DateComplete, "31021999", 3836, "31/02/1999"},
        {&Tf_FicheJoueur::e_DateComplete, "32132000", 3836, "32/13/2000"}};
    for (const auto& [Champ, Tape, Texte, Nomme] : Cas) {
        Messages.Messages.clear();
        EXPECT_FALSE(Ouvre(J, 0x30000, [&](Tf_FicheJoueur& F) {
            Retape(Champ ? F.*Champ : F.cb_Nationalite->lineEdit(), Tape);
            QTest::mouseClick(F.b_Valider, Qt::LeftButton);
            // A refused value keeps the card open and names the value, so the reply cancels it and
            // the player must be unchanged.
            EXPECT_TRUE(F.isVisible()) << Tape << ": the user stays on the card";
            F.SetModalResult(ResultatModal::Annuler);
        }));
        ASSERT_EQ(Messages.Messages.size(), 1u) << Tape;
        EXPECT_EQ(Messages.Messages[0].Texte, TraduitFmt(Texte, {Nomme}));
        EXPECT_EQ(TEtat(*J), Avant);
    }
    // Born in 2003, in four digits; a country typed in another case is the listed one.
    EXPECT_TRUE(Ouvre(J, 0x30000, [](Tf_FicheJoueur& F) {
        Retape(F.e_Age, "2003");
        // "italie" in lower case matches the listed Italie, country 1; "2003" is kept as 103.
        Retape(F.cb_Nationalite->lineEdit(), "italie");
        QTest::mouseClick(F.b_Valider, Qt::LeftButton);
    }));
    EXPECT_EQ(J->Age, 103);
    EXPECT_EQ(J->CodePays, 1);
}

TEST_F(FicheJoueurTest, RenommeCommeUnCoequipierIlNestFusionneQueSurOui)
{
    TJoueur* J = Joueur(4); // Delta Dan, renamed as his Nice teammate Charlie Carl
    const int Nombre = Saison->Joueurs().Nombre();
    // No keeps the card open and is cancelled, leaving the count unchanged; Yes merges Delta into
    // Charlie, one player fewer.
    for (const uint16_t Reponse : {ReponseMessage::Non, ReponseMessage::Oui}) {
        Messages.Repond(Reponse);
        Ouvre(J, 0x30001, [](Tf_FicheJoueur& F) {
            Retape(F.e_Nom, "Charlie");
            Retape(F.e_Prenom, "Carl");
            QTest::mouseClick(F.b_Valider, Qt::LeftButton);
            if (F.isVisible()) // No: back on the card
                F.SetModalResult(ResultatModal::Annuler);
        });
        EXPECT_EQ(Saison->Joueurs().Nombre(), Reponse == ReponseMessage::Non ? Nombre : Nombre - 1);
    }
    ASSERT_EQ(Messages.Messages.size(), 2u);
    // The one message shown on each try names both players and adds the day-1 clash.
    EXPECT_EQ(Messages.Messages[0].Texte, TraduitFmt(297, {"Carl Charlie", "Dan Delta", "Carl Charlie"}) + "\n\n" +
                                              TraduitFmt(3900, {"Carl Charlie"})); // both started day 1
    EXPECT_EQ(J, Joueur(3)) << "Charlie Carl is kept";
    EXPECT_FALSE(RechercheJoueurs::JoueurUtilise(*Saison, 4)) << "with Delta's matches";
    // Saving and reloading through the file dispatcher shows the merge survives on disk with one
    // player fewer.
    const std::string Fichier = (Dossier / "s.xmc").string();
    ASSERT_TRUE(TTraiteurFichier::SauveAvecEtat(Fichier, *Saison, true, "", "", nullptr, {}, false));
    EXPECT_EQ(testsupport::ChargeParDispatcheur(Fichier)->Joueurs().Nombre(), Nombre - 1);
}
