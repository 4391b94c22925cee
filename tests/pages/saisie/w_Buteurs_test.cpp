// The scorers and assists sheets through the real main window, on a season
// archive: what command 14 shows, a scorer entered with his minute, the
// assists page on the same match, a save and the archive read again.

#include "pages/saisie/w_Buteurs.h"

#include "base/oTraducteur.h"
#include "controls/Afficheur.h"
#include "controls/ColorStringGrid.h"
#include "controls/EditionFond.h"
#include "files/ChargeurXmp.h"
#include "files/Stats.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/Joueurs.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pages/Pages.h"
#include "pages/saisie/w_ChoixJournee.h"
#include "pages/saisie/w_Composition.h"
#include "pages/saisie/w_Notes.h"
#include "pages/saisie/w_Passeurs.h"
#include "platform/Imprimante.h"
#include "shell/w_Principale.h"
#include "support/SaisonExemple.h"
#include "support_ui/FaussePrincipale.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/RenduPng.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// The four-team league with Arles 2-1 Brest on day 1, two players each and a referee.
class FeuillesPrincipale : public testsupport::FenetreSurArchive {
protected:
    // Sample season with a score set on day 1 and four players: ids 11 and 12 (Martin, Petit) for
    // team 0, 13 and 14 for team 1, the id counting up through both loops. Later tests expect
    // these ids in the file.
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override
    {
        auto s = testsupport::CreeLigueQuatreEquipes();
        TDonneesChampionnat* c = s->GetChampionnat(1);
        c->SetScoreMatch(1, 0, 0, 2);
        c->SetScoreMatch(1, 0, 1, 1);
        int id = 11;
        for (uint16_t equipe : {0, 1})
            for (const char* nom : {"Martin", "Petit"})
                s->Joueurs().AjouteSimple(s->CreeJoueur(nom, "Jean", id++, equipe));
        // A single referee, so the sheet's referee box holds one item.
        s->Arbitres().Ajoute(std::make_unique<TPersonnelStat>("Collina", "Pierluigi", 0, 4));
        return s;
    }
    void SetUp() override
    {
        FenetreSurArchive::SetUp();
        // The sheet state shared across pages is reset after the base setup, so no test sees what
        // another left.
        EtatFeuilles() = TEtatFeuilles{};
    }
    void TearDown() override
    {
        // The player and referee card handlers that one test installs are removed before the base
        // teardown, so other tests open cards the default way.
        EnregistreFicheJoueur(nullptr);
        EnregistreFicheArbitre(nullptr);
        FenetreSurArchive::TearDown();
    }
};

TEST_F(FeuillesPrincipale, ScorerEnteredThenAssistsThenSavedAndReadAgain)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    // PageDe runs command 14 and returns the current page as a Tf_Buteurs, or null if another page
    // is current.
    auto* page = PageDe<Tf_Buteurs>(14);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->c_EqDomicile->Text(), "Arles");
    EXPECT_EQ(page->c_ScDomicile->Text(), "2");
    EXPECT_EQ(page->c_ScExterieur->Text(), "1");
    EXPECT_EQ(page->c_EqExterieur->Text(), "Brest");
    // The score panel is centred, the home list sits at the left edge, and the away list ends 5
    // pixels from the right edge.
    EXPECT_EQ(page->Panel1->x(), (page->width() - page->Panel1->width()) / 2);
    EXPECT_LT(page->l_EquipeDomicile->x(), 10);
    EXPECT_EQ(page->l_EquipeExterieur->geometry().right(), page->width() - 5);
    EXPECT_EQ(page->l_EquipeDomicile->Nb(), 2);
    // The home side scored 2 and the away side 1: home goal rows 0 and 1 exist, there is no row 2,
    // and away row 0 exists.
    ASSERT_NE(page->Carton(1, 1), nullptr);
    EXPECT_EQ(page->Carton(1, 2), nullptr) << "one goal row per goal";
    ASSERT_NE(page->Carton(2, 0), nullptr);
    // Lists 3 to 6 each start with one empty row ready for an entry.
    for (int liste = 3; liste <= 6; ++liste) {
        ASSERT_NE(page->Carton(liste, 0), nullptr);
        EXPECT_TRUE(page->Carton(liste, 0)->Text().empty());
    }
    EXPECT_EQ(page->cb_Arbitre->count(), 1);
    // Filling the sheet from the season must not mark the season changed.
    EXPECT_EQ(CompteurModification, 0) << "showing is no change";

    page->l_EquipeDomicile->SetItemIndex(0);
    // The selected home player, index 0 with id 11, goes into the first free row of list 1, the
    // home goals.
    page->LB1DblClick(1);
    EXPECT_EQ(page->Carton(1, 0)->Text(), "Martin");
    ASSERT_NE(page->Minute(1, 0), nullptr);
    // The focus moves to that row's minute; offscreen the window may be inactive, and then the
    // focus cannot be checked.
    EXPECT_TRUE(page->Minute(1, 0)->hasFocus() || !page->isActiveWindow());
    QTest::keyClicks(page->Minute(1, 0), "23");

    // The assists page commits the scorers page and opens on the same match.
    auto* passes = PageDe<Tf_Passeurs>(16);
    ASSERT_NE(passes, nullptr);
    EXPECT_EQ(passes->c_EqDomicile->Text(), "Arles");
    // Index 1 is player 12, placed as the assist of the home goal.
    passes->l_EquipeDomicile->SetItemIndex(1);
    passes->LB1DblClick(1);
    EXPECT_EQ(passes->Carton(1, 0)->Text(), "Petit");
    passes->m_Commentaire->setPlainText("Beau match");

    // After command 7 the changed mark is clear; the file is then opened again, so the checks
    // below read what was written, not what is in memory.
    Fenetre->ExecuteCommande(7);
    EXPECT_EQ(CompteurModification, 0);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    const auto* c = dynamic_cast<const TDonneesChampionnatFootball*>(Fenetre->GetSaison()->GetChampionnat(1));
    ASSERT_NE(c, nullptr);
    const TListeDonnees* buts = c->GetButeursJournee(1);
    ASSERT_EQ(buts->Nombre(), 1);
    EXPECT_EQ(buts->Get(0)->GetJoueur(), 11);
    // GetMot of a goal holds the minute typed, 23.
    EXPECT_EQ(buts->Get(0)->GetMot(), 23);
    ASSERT_EQ(c->GetPasseursJournee(1)->Nombre(), 1);
    EXPECT_EQ(c->GetPasseursJournee(1)->Get(0)->GetJoueur(), 12);
    // The comment is stored by day and by the home and away team indexes, 0 and 1.
    EXPECT_EQ(c->GetCommentaireMatch(1, 0, 1), "Beau match");
}

// Clears a round box as the user would, then types `texte` into it.
void Retape(TEditRond* boite, const char* texte)
{
    while (!boite->Text().empty())
        QTest::keyClick(boite, Qt::Key_Backspace);
    QTest::keyClicks(boite, texte);
}

TEST_F(FeuillesPrincipale, MinutesBeyondTheFieldAreRefusedAsTypedAndTheSeasonKeepsWhatWasTyped)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    auto* page = PageDe<Tf_Buteurs>(14);
    ASSERT_NE(page, nullptr);
    // Player 0, player 1, then player 0 again: two goal rows fill, the home goal rows are then
    // full, and the third entry becomes a card in list 3.
    for (int joueur : {0, 1, 0}) {
        page->l_EquipeDomicile->SetItemIndex(joueur);
        page->LB1DblClick(1); // two goal rows, then a yellow card
    }
    page->l_EquipeExterieur->SetItemIndex(0);
    // Away player 13 fills the away goal row.
    page->LB1DblClick(2);
    TEditRond* minute = page->Minute(1, 0);
    ASSERT_NE(minute, nullptr);
    // 128 is the first value past 0 to 127. Each refused value stays shown for correction and
    // brings exactly one message naming it and the range.
    for (const char* refusee : {"128", "255", "353"}) {
        Messages.Messages.clear();
        Retape(minute, refusee);
        EXPECT_EQ(minute->Text(), refusee) << "kept for correction";
        ASSERT_EQ(Messages.Messages.size(), 1u) << refusee;
        EXPECT_NE(Messages.Messages[0].Texte.find(std::string("Minute ") + refusee), std::string::npos);
        EXPECT_NE(Messages.Messages[0].Texte.find("de 0 à 127"), std::string::npos) << Messages.Messages[0].Texte;
    }
    // 127, the top of the range, is kept without a message, as are the other two minutes.
    Retape(page->Minute(1, 1), "127");
    Retape(page->Minute(2, 0), "1");
    Retape(page->Minute(3, 0), "45");
    Messages.Messages.clear();
    // The match rating allows 0 to 255, so 300 is refused but kept on screen.
    QTest::keyClicks(page->e_NoteMatch, "300");
    EXPECT_EQ(page->e_NoteMatch->text(), "300");
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_NE(Messages.Messages[0].Texte.find("de 0 à 255"), std::string::npos) << Messages.Messages[0].Texte;
    // The rating box takes digits only, so the x is dropped.
    QTest::keyClicks(page->e_NoteMatch, "x");
    EXPECT_EQ(page->e_NoteMatch->text(), "300") << "digits only";

    // Saved while values are refused: the rest of the match is written, the
    // refused values stay on screen, and the user is told of each, one line
    // each, before the writing.
    Messages.Messages.clear();
    // Saving with refused values gives two messages. The first lists each refused value on its own
    // line, the minute first, then text 3623; the second is text 253.
    Fenetre->ExecuteCommande(7);
    ASSERT_EQ(Messages.Messages.size(), 2u);
    EXPECT_EQ(Messages.Messages[0].Texte.find("Minute 353"), 0u) << Messages.Messages[0].Texte;
    EXPECT_NE(Messages.Messages[0].Texte.find("\nNote 300"), std::string::npos) << Messages.Messages[0].Texte;
    EXPECT_NE(Messages.Messages[0].Texte.find("\n" + Traduit(3623)), std::string::npos);
    EXPECT_EQ(Messages.Messages[1].Texte, Traduit(253));
    const TDonneesChampionnat* avant = Fenetre->GetSaison()->GetChampionnat(1);
    // Of the three goal rows, only the two good ones reach the season; the card is written, and
    // the rating stays at 0.
    EXPECT_EQ(avant->GetButeursJournee(1)->Nombre(), 2);
    EXPECT_EQ(avant->GetCartonsJournee(1)->Nombre(), 1);
    EXPECT_EQ(avant->GetNoteMatch(1, 1), 0);
    EXPECT_EQ(minute->Text(), "353");
    EXPECT_EQ(page->e_NoteMatch->text(), "300");

    // Both values are corrected, the season is saved, and the file is opened again.
    Retape(minute, "90");
    page->e_NoteMatch->setText("12");
    Fenetre->ExecuteCommande(7);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    const TDonneesChampionnat* c = Fenetre->GetSaison()->GetChampionnat(1);
    // Lists each entry as the player id and the word stored with it, here the minute, in stored
    // order.
    auto mots = [](const TListeDonnees* l) {
        std::vector<std::pair<int, int>> v;
        for (int i = 0; i < l->Nombre(); ++i)
            v.emplace_back(l->Get(i)->GetJoueur(), l->Get(i)->GetMot());
        return v;
    };
    // 90 replaced the refused 353 on player 11's goal; 127 and 1 were kept as typed.
    EXPECT_EQ(mots(c->GetButeursJournee(1)), (std::vector<std::pair<int, int>>{{11, 90}, {12, 127}, {13, 1}}));
    EXPECT_EQ(mots(c->GetCartonsJournee(1)), (std::vector<std::pair<int, int>>{{11, 45}}));
    EXPECT_EQ(c->GetNoteMatch(1, 1), 12);
}

// The goals and cards of day 1 and the rating of match 1, as a season holds them.
struct TDansFichier {
    std::vector<std::pair<int, int>> Buts;
    std::vector<std::pair<int, int>> Cartons;
    // Stays -1 when there is no season or no championship 1.
    int Note = -1;
};
TDansFichier LitSaison(const TSaison* s)
{
    TDansFichier d;
    // A null season, or one without championship 1, gives empty lists and a Note of -1.
    const TDonneesChampionnat* c = s ? s->GetChampionnat(1) : nullptr;
    if (!c)
        return d;
    for (int i = 0; i < c->GetButeursJournee(1)->Nombre(); ++i)
        d.Buts.emplace_back(c->GetButeursJournee(1)->Get(i)->GetJoueur(), c->GetButeursJournee(1)->Get(i)->GetMot());
    for (int i = 0; i < c->GetCartonsJournee(1)->Nombre(); ++i)
        d.Cartons.emplace_back(c->GetCartonsJournee(1)->Get(i)->GetJoueur(), c->GetCartonsJournee(1)->Get(i)->GetMot());
    d.Note = c->GetNoteMatch(1, 1);
    return d;
}
// The same as the file on disk holds them.
TDansFichier LitFichier(const Tf_Principale& fenetre, const std::string& fichier)
{
    // Loads the file into a season of its own, apart from the window's, so the result shows
    // exactly what reached the disk.
    return LitSaison(
        TTraiteurFichier::ChargeAvecEtat(fichier, fenetre.GetAppDir() + "Dll/", fenetre.GetFichierIni(), {}).get());
}

// A stored away card and, from the second road on, a stored goal, each
// retyped with a refused minute beside a good goal and rating, then each
// road. Roads to another page keep the user on the sheet, told of the minute
// and its range. Roads out of the season ask whether to leave without it:
// No stays, Yes goes on to the save question. Roads that write say first
// what they leave out (but the timer), and write the good entries with the
// stored goal and card as they were. Corrected, the road goes on and the file
// holds everything typed.
TEST_F(FeuillesPrincipale, RefusedMinuteHoldsEveryRoadOutOfTheSheetAndLosesNothing)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    TSaison& saison = *Fenetre->GetSaison();
    saison.SetOptionSauvegarde(1, 1); // the previous save kept beside the file
    saison.GetChampionnat(1)->SetOption(8, 124);
    // The division code identifies the stat archive checked after every road.
    const int division = saison.GetChampionnat(1)->GetCode();
    // A card for player 13 at minute 30 on day 1 is added, marked changed and saved, so it is in
    // the file before any road; every road must keep it as stored.
    saison.GetChampionnat(1)->GetCartonsJournee(1)->Ajoute(std::make_unique<TDonneesEvt>(13, 1, 30));
    Fenetre->SignaleModification();
    Fenetre->ExecuteCommande(Commande::Enregistrer);

    enum class TGenre {
        Retient,   // another page: the user stays on the sheet
        Demande,   // out of the season: leave without the value?
        Ecrit,     // writes, and the page stays
        EcritSeul, // the timer: writes without a word
    };
    struct TRoute {
        const char* Nom;
        std::function<void(Tf_Principale&)> Prend;
        TGenre Genre;
        std::string Ecrit = {}; // the file the road writes, when it writes one
    };
    // Copied so the road lambdas can capture the file names by value.
    const std::string fichier = Fichier;
    const std::string sous = (Dossier / "sous.xmc").string();
    const std::string copie = (Dossier / "copie.xmc").string();
    const std::string donnees = (Dossier / "ligue.xmd").string();
    const std::string pdf = (Dossier / "feuille.pdf").string();
    const std::string sauvegarde = TChargeurXmp::NomSauvegarde(Fichier);
    // References taken so the lambdas stored in routes reach the fixture's dialog and message
    // scripts.
    auto& dialogues = Dialogues;
    auto& messages = Messages;
    // Wraps a command code in a road action.
    const auto commande = [](int code) { return [code](Tf_Principale& f) { f.ExecuteCommande(code); }; };
    // A command whose save dialog is answered with that file.
    const auto vers = [&dialogues](int code, const std::string& nom) {
        return [&dialogues, code, nom](Tf_Principale& f) {
            dialogues.RepondFichier(nom);
            f.ExecuteCommande(code);
        };
    };
    // Each road is walked twice: first with refused minutes, then corrected.
    const TRoute routes[] = {
        {"another page", commande(Commande::ClassementGeneral), TGenre::Retient},
        {"another championship",
         [](Tf_Principale& f) {
             // Reselecting the current championship is enough to ask the sheet to be left.
             f.SelectionneChampionnat(f.GetSaison()->GetChampCourant()->CodeChamp, nullptr, true, false);
         },
         TGenre::Retient},
        {"back", [](Tf_Principale& f) { f.sb_BackClick(); }, TGenre::Retient},
        {"save", commande(Commande::Enregistrer), TGenre::Ecrit, fichier},
        {"save as", vers(Commande::EnregistrerSous, sous), TGenre::Ecrit, sous},
        {"another page then save",
         [](Tf_Principale& f) {
             f.ExecuteCommande(Commande::ClassementGeneral);
             f.ExecuteCommande(Commande::Enregistrer);
         },
         TGenre::Ecrit, fichier},
        {"auto-save, three ticks",
         [](Tf_Principale& f) {
             // Three ticks in a row; the check on the kept previous save shows that only the first
             // tick wrote anything new.
             for (int tic = 0; tic < 3; ++tic)
                 f.OnAutoSave();
         },
         TGenre::EcritSeul, fichier},
        {"export season", vers(Commande::ExporteSaison, copie), TGenre::Ecrit, copie},
        {"export championship", vers(Commande::ExporteChampionnat, donnees), TGenre::Ecrit, donnees},
        {"archive",
         [&messages](Tf_Principale& f) {
             messages.ReponseParDefaut = ReponseMessage::Oui; // the archive is created
             f.ExecuteCommande(Commande::ArchiveDivision);
             messages.ReponseParDefaut = ReponseMessage::Ok;
         },
         TGenre::Ecrit},
        {"print to PDF",
         [pdf](Tf_Principale& f) {
             // A sheet has no printout of its own: lent a grid, it prints as any page that prints.
             TColorStringGrid grille;
             // A one-cell grid is enough to give the print command something to print.
             grille.SetColCount(1);
             grille.SetRowCount(1);
             grille.SetTexte(0, 0, "Feuille");
             f.GetPageCourante()->SetGrillePage(&grille);
             {
                 TImprimantePdf imprimante(pdf);
                 f.ExecuteCommande(CodeMenu::Imprimer);
             }
             f.GetPageCourante()->SetGrillePage(nullptr);
             // The PDF has content, so printing went through with the refused minutes on the
             // sheet.
             EXPECT_GT(std::filesystem::file_size(pdf), 0u);
         },
         TGenre::Ecrit},
        {"open", [fichier](Tf_Principale& f) { f.OuvreFichier(fichier); }, TGenre::Demande},
        {"recent file", commande((1 << 8) | 255), TGenre::Demande},
        {"new", commande(Commande::Nouveau), TGenre::Demande},
        {"close", commande(Commande::Fermer), TGenre::Demande},
        {"quit", commande(Commande::Quitter), TGenre::Demande},
        {"close button",
         [](Tf_Principale& f) {
             QCloseEvent fermeture; // as the window system sends it
             QCoreApplication::sendEvent(&f, &fermeture);
         },
         TGenre::Demande},
    };
    // Counts the roads from 1; each road types its own good minute, 20 + n, so the files tell one
    // road's writing from the previous road's.
    int n = 0;
    for (const TRoute& route : routes) {
        SCOPED_TRACE(route.Nom);
        ++n;
        // Roads such as close, new or open can leave no season, or another file, current; the
        // archive is opened again before the next road.
        if (!Fenetre->GetSaison() || Fenetre->FichierCourant != Fichier) {
            Messages.Messages.clear();
            ASSERT_TRUE(Fenetre->OuvreFichier(Fichier))
                << (Messages.Messages.empty() ? "" : Messages.Messages[0].Texte);
        }
        // A standings step before the sheet gives back a page to return to.
        ASSERT_TRUE(Fenetre->ExecuteCommande(Commande::ClassementGeneral)); // a step for back
        auto* page = PageDe<Tf_Buteurs>(14);
        ASSERT_NE(page, nullptr);
        // Goal rows 0 and 1 get home players 0 and 1 only when they are empty; from the second
        // road on, they come from the file.
        for (int ligne : {0, 1})
            if (page->Carton(1, ligne)->Text().empty()) {
                page->l_EquipeDomicile->SetItemIndex(ligne);
                page->LB1DblClick(1);
            }
        ASSERT_NE(page->Minute(4, 0), nullptr);
        // The card stored before the roads shows its minute in list 4, row 0.
        EXPECT_EQ(page->Minute(4, 0)->Text(), "30");
        const int bonne = 20 + n;
        // The first road finds Petit's goal new, the others stored at 90.
        const std::vector<std::pair<int, int>> gardes = n == 1
                                                            ? std::vector<std::pair<int, int>>{{11, bonne}}
                                                            : std::vector<std::pair<int, int>>{{11, bonne}, {12, 90}};
        const std::vector<std::pair<int, int>> cartons{{13, 30}};
        Messages.Messages.clear();
        // A good minute and a good rating, then 135 on player 12's goal and 140 on the card, both
        // past 127: one message for each.
        Retape(page->Minute(1, 0), std::to_string(bonne).c_str());
        page->e_NoteMatch->setText(QString::number(bonne));
        Retape(page->Minute(1, 1), "135");
        Retape(page->Minute(4, 0), "140");
        ASSERT_EQ(Messages.Messages.size(), 2u);

        Messages.Messages.clear();
        // On roads out of the season the first question is answered No, so the window stays.
        if (route.Genre == TGenre::Demande)
            Messages.Repond(ReponseMessage::Non);
        route.Prend(*Fenetre);
        // Whatever the road, the first walk with refused minutes leaves the sheet current and its
        // refused texts shown.
        ASSERT_EQ(Fenetre->GetPageCourante(), page);
        EXPECT_EQ(page->Minute(1, 1)->Text(), "135");
        EXPECT_EQ(page->Minute(4, 0)->Text(), "140");
        // Both refused minutes are named, one line each, then what follows.
        const auto dit = [&](int texte) {
            return std::any_of(Messages.Messages.begin(), Messages.Messages.end(), [texte](const auto& m) {
                return m.Texte.find("Minute 135") == 0 && m.Texte.find("\nMinute 140") != std::string::npos &&
                       m.Texte.find("\n" + Traduit(texte)) != std::string::npos;
            });
        };
        switch (route.Genre) {
        case TGenre::Retient:
            // One message naming the range, and command 14 still current.
            ASSERT_EQ(Messages.Messages.size(), 1u);
            EXPECT_TRUE(dit(3622)) << Messages.Messages[0].Texte;
            EXPECT_NE(Messages.Messages[0].Texte.find("de 0 à 127"), std::string::npos);
            EXPECT_EQ(Fenetre->GetCommandeCourante(), 14);
            break;
        case TGenre::Demande: {
            ASSERT_EQ(Messages.Messages.size(), 1u);
            EXPECT_TRUE(dit(3624)) << Messages.Messages[0].Texte;
            EXPECT_EQ(Fenetre->GetCommandeCourante(), 14);
            // Yes leaves the value out and goes on to the save question.
            Messages.Messages.clear();
            // The first Yes leaves without the refused values; the second answers the save
            // question, text 2 about "saison".
            Messages.Repond(ReponseMessage::Oui);
            Messages.Repond(ReponseMessage::Oui);
            route.Prend(*Fenetre);
            ASSERT_GE(Messages.Messages.size(), 2u);
            EXPECT_TRUE(dit(3624)) << Messages.Messages[0].Texte;
            EXPECT_EQ(Messages.Messages[1].Texte, TraduitFmt(2, {"saison"}));
            // The save made before leaving wrote the good minute and rating, with the stored goal
            // and card unchanged.
            const TDansFichier d = LitFichier(*Fenetre, Fichier);
            EXPECT_EQ(d.Buts, gardes);
            EXPECT_EQ(d.Cartons, cartons);
            EXPECT_EQ(d.Note, bonne);
            // "New" writes, then its composer is cancelled: the sheet stays.
            if (Fenetre->GetPageCourante() == page) {
                Retape(page->Minute(1, 1), "90");
                Retape(page->Minute(4, 0), "30");
            }
            // The corrected walk below is skipped; the next road opens the archive again when
            // needed.
            continue;
        }
        case TGenre::Ecrit:
        case TGenre::EcritSeul: {
            // Writing roads name what they leave out with text 3623; the timer writes without any
            // message.
            if (route.Genre == TGenre::Ecrit)
                EXPECT_TRUE(dit(3623)) << (Messages.Messages.empty() ? "" : Messages.Messages[0].Texte);
            else
                EXPECT_TRUE(Messages.Messages.empty());
            // Memory too keeps the goal and the card as stored, not the refused minutes.
            const TDansFichier memoire = LitSaison(Fenetre->GetSaison());
            EXPECT_EQ(memoire.Buts, gardes);
            EXPECT_EQ(memoire.Cartons, cartons);
            // Roads with a target file are read back from disk; the archive and print roads have
            // none.
            if (!route.Ecrit.empty()) {
                const TDansFichier d = LitFichier(*Fenetre, route.Ecrit);
                EXPECT_EQ(d.Buts, gardes);
                EXPECT_EQ(d.Cartons, cartons);
                EXPECT_EQ(d.Note, bonne);
            }
            break;
        }
        }
        if (route.Genre == TGenre::EcritSeul) {
            // The first tick wrote the good entries; the two others had
            // nothing new: the previous save is the last different one.
            TSaisonFootball lue;
            // The copy kept beside the file holds the stored card and another rating: the second
            // and third ticks had nothing new, so the kept copy is the state from before the first
            // tick.
            ASSERT_TRUE(TChargeurXmp(sauvegarde).ChargeSaison(lue));
            const TDansFichier precedente = LitSaison(&lue);
            EXPECT_EQ(precedente.Cartons, cartons);
            EXPECT_NE(precedente.Note, bonne);
        }

        Retape(page->Minute(1, 1), "90");
        Retape(page->Minute(4, 0), "30");
        // Corrected, the same road runs again and goes through.
        route.Prend(*Fenetre);
        int note = bonne;
        if (route.Genre == TGenre::Retient) {
            // A road that held the user now leaves the sheet.
            EXPECT_NE(Fenetre->GetPageCourante(), page);
            // What another page changes once the sheet is left stays, however
            // the sheet (kept for back and forward or not) goes.
            note = bonne + 100;
            // The rating is changed after the sheet is left, the page changes again, deferred
            // deletes run so a dropped sheet is destroyed, and the season is saved. The file must
            // hold bonne + 100, not the sheet's earlier rating.
            Fenetre->GetSaison()->GetChampionnat(1)->SetNoteMatch(1, 1, static_cast<uint8_t>(note));
            Fenetre->ExecuteCommande(Commande::ClassementGeneral);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Fenetre->ExecuteCommande(Commande::Enregistrer);
        } else {
            Fenetre->ExecuteCommande(Commande::Enregistrer);
        }
        // Both goals at good minutes: this road's minute for player 11 and 90 for player 12.
        const std::vector<std::pair<int, int>> tous{{11, bonne}, {12, 90}};
        // Roads without a target file are read from whatever file is current.
        const TDansFichier d = LitFichier(*Fenetre, route.Ecrit.empty() ? Fenetre->FichierCourant : route.Ecrit);
        EXPECT_EQ(d.Buts, tous);
        EXPECT_EQ(d.Cartons, cartons);
        EXPECT_EQ(d.Note, note);
    }
    // After every road the PDF exists and the stat archive holds one season for the division.
    EXPECT_TRUE(std::filesystem::exists(pdf));
    ASSERT_NE(Fenetre->GetStats(), nullptr);
    const TStat* archive = Fenetre->GetStats()->ChercheId(division);
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->NbSaisons(), 1);
}

// The shipped World Cup opened in the shown window on Wales 0-3 England
// (Rashford 50' and 68', Foden 51'), from the scorers page.
class FeuillesCoupe : public FeuillesPrincipale {
protected:
    // Opens the archive, shows the window, then opens the cup file from the test folder and makes
    // the scorers page current on the wanted match; each step ends the set-up when it fails.
    void OuvreCoupe()
    {
        DemarreSurArchive();
        if (HasFatalFailure())
            return;
        // Shown first: its first activation (the opening choice) is over.
        Fenetre->show();
        QCoreApplication::processEvents();
        Coupe = Dossier.str() + "sauvegarde/coupe-du-monde-2022.xmc";
        ASSERT_TRUE(Fenetre->OuvreFichier(Coupe));
        // MontreMatch finds the match by team names; a Jour of 0 means it was not found.
        Ou = testsupport::MontreMatch(*Fenetre->GetSaison(), "Pays de Galles", "Angleterre");
        ASSERT_NE(Ou.Jour, 0);
        // The shipped cup has no referee.
        Fenetre->GetSaison()->Arbitres().Ajoute(std::make_unique<TPersonnelStat>("Collina", "Pierluigi", 0, 4));
        // The match is sent with the command as the day shifted by 8 bits plus the match: day 3,
        // match 2 gives 3 × 256 + 2 = 770.
        Page = PageDe<Tf_Buteurs>(14, (Ou.Jour << 8) + Ou.Match);
        ASSERT_NE(Page, nullptr);
        // The first away goal row, at minute 50, confirms the match; its player and the second
        // row's player are kept by id.
        ASSERT_EQ(Page->Minute(2, 0)->Text(), "50");
        Rashford = Page->Carton(2, 0)->Numero();
        Foden = Page->Carton(2, 1)->Numero();
    }
    // The window minimised and restored by the window system.
    void MinimiseEtRestaure()
    {
        // Each step runs the pending events, so the window system's hide and show happen before
        // any check.
        Fenetre->showMinimized();
        QCoreApplication::processEvents();
        Fenetre->showNormal();
        QCoreApplication::processEvents();
    }
    // The match as the file on disk holds it.
    std::unique_ptr<TSaison> Relue() const
    {
        // Reads the cup file into a new season, apart from the window's.
        return TTraiteurFichier::ChargeAvecEtat(Coupe, Fenetre->GetAppDir() + "Dll/", Fenetre->GetFichierIni(), {});
    }
    // Side 2's goals or cards of the day in a season: player and word, sorted.
    std::vector<std::pair<int, int>> Evenements(const TSaison& s, bool buts, int cote) const
    {
        std::vector<std::pair<int, int>> mots;
        const TDonneesChampionnat* c = s.GetChampionnat(Ou.Championnat);
        // Side 2's team is match value 4 × match − 1 and side 1's is 4 × match − 3: for match 2,
        // values 7 and 5.
        const uint16_t equipe = c->GetValeurMatch(Ou.Jour, 4 * Ou.Match - (cote == 2 ? 1 : 3));
        const TListeDonnees* l = buts ? c->GetButeursJournee(Ou.Jour) : c->GetCartonsJournee(Ou.Jour);
        for (int i = 0; i < l->Nombre(); ++i)
            if (l->Get(i)->GetEquipe() == equipe)
                mots.emplace_back(l->Get(i)->GetJoueur(), l->Get(i)->GetMot());
        // Sorted so comparisons do not depend on the order the file stores.
        std::ranges::sort(mots);
        return mots;
    }
    bool Tient(const std::vector<std::pair<int, int>>& mots, int joueur, int mot) const
    {
        // True when that player's entry holds exactly that word.
        return std::ranges::find(mots, std::pair(joueur, mot)) != mots.end();
    }

    std::string Coupe;
    testsupport::TOuMatch Ou;
    Tf_Buteurs* Page = nullptr;
    int Rashford = 0, Foden = 0;
};

// Wales 0-3 England, with a yellow card for Foden at 30' saved beside
// Rashford's goal at 50': both minutes retyped 135 and saved, the file keeps
// the goal and the card as they were and the user is told so; committed again
// with nothing new, nothing is marked changed; corrected, the file holds the
// new minutes.
TEST_F(FeuillesCoupe, RefusedMinutesOverAStoredGoalAndCardKeepThemInTheFile)
{
    OuvreCoupe();
    if (HasFatalFailure())
        return;
    using TMots = std::vector<std::pair<int, int>>;
    // England's goals or cards of that day in the file.
    const auto dansFichier = [&](bool buts) {
        const std::unique_ptr<TSaison> s = Relue();
        return s ? Evenements(*s, buts, 2) : TMots{};
    };
    // The second away scorer, double-clicked onto side 2 whose goal rows are full, takes card row
    // 0 of list 4 at minute 30, which the save writes.
    ASSERT_TRUE(Page->Buteurs()->DoubleClicEquipe(2, static_cast<uint16_t>(Foden), "Foden"));
    Retape(Page->Minute(4, 0), "30");
    Fenetre->ExecuteCommande(Commande::Enregistrer);
    ASSERT_EQ(dansFichier(false), (TMots{{Foden, 30}}));

    // Both minutes retyped past 127 over stored entries: the save warns that the goal stays at
    // minute 50, writes nothing new, and leaves the changed mark clear.
    Retape(Page->Minute(2, 0), "135");
    Retape(Page->Minute(4, 0), "135");
    Messages.Messages.clear();
    Fenetre->ExecuteCommande(Commande::Enregistrer);
    ASSERT_FALSE(Messages.Messages.empty());
    EXPECT_NE(Messages.Messages[0].Texte.find("reste enregistré à la minute 50"), std::string::npos)
        << Messages.Messages[0].Texte;
    const TMots butsAvant = dansFichier(true);
    ASSERT_EQ(butsAvant.size(), 3u);
    EXPECT_TRUE(Tient(butsAvant, Rashford, 50));
    EXPECT_EQ(dansFichier(false), (TMots{{Foden, 30}}));
    EXPECT_EQ(Page->Minute(2, 0)->Text(), "135");
    EXPECT_EQ(CompteurModification, 0);
    // Another refused minute at once (the digits typed on the way would each
    // be a good minute, shown as a change at once).
    Page->Minute(2, 0)->SetText("136");
    EXPECT_EQ(CompteurModification, 0) << "a refused value is no change";
    // Committing while the value is still refused changes nothing in the season.
    Page->ValideSaisieEnCours();
    EXPECT_EQ(CompteurModification, 0) << "a commit that changes nothing marks nothing";

    // The corrected minutes are written: the goal at 52 and the card at 31.
    Retape(Page->Minute(2, 0), "52");
    Retape(Page->Minute(4, 0), "31");
    Fenetre->ExecuteCommande(Commande::Enregistrer);
    const TMots butsApres = dansFichier(true);
    EXPECT_EQ(butsApres.size(), 3u);
    EXPECT_TRUE(Tient(butsApres, Rashford, 52));
    EXPECT_EQ(dansFichier(false), (TMots{{Foden, 31}}));
}

TEST_F(FeuillesPrincipale, MatchSentByAnotherPage)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    // (2 << 8) + 2 = 514 asks for day 2, match 2; the championship's current day follows, and
    // Brest is that match's home side.
    auto* page = PageDe<Tf_Buteurs>(14, (2 << 8) + 2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Fenetre->GetSaison()->GetChampCourant()->NbJournee, 2);
    EXPECT_EQ(page->c_EqDomicile->Text(), "Brest");
}

TEST_F(FeuillesPrincipale, LayoutAt800AndRenders)
{
    // With the fake window the pages must be registered here; the translator comes from the test
    // folder.
    EnregistrePages();
    InstalleTraducteur(std::make_unique<TTraducteur>((Dossier / "texte" / "Textefr.txt").string()));
    testsupport::TFaussePrincipale principale(SaisonArchivee());
    // An 800 by 500 background makes the page 800 wide, so the positions below are fixed numbers.
    principale.Fond.resize(800, 500);
    for (int code : {14, 16}) {
        (*CommandePage(code))(principale, code, 0, 0);
        auto* page = dynamic_cast<Tf_InfoMatchCadre*>(principale.GetPageCourante());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->width(), 800);
        // The resize handler is called by hand to lay the page out at that width.
        page->fc_InfoMatchResize();
        EXPECT_EQ(page->l_EquipeExterieur->x(), 671);
        if (auto* buteurs = dynamic_cast<Tf_Buteurs*>(page)) {
            EXPECT_EQ(buteurs->FondBut2->x(), 402);
            EXPECT_LT(buteurs->FondBut1->geometry().right(), buteurs->FondBut2->x());
            EXPECT_LT(buteurs->FondBut2->geometry().right(), page->l_EquipeExterieur->x());
            // Two home goal rows, then a card for player 1, so the render shows filled rows of
            // both kinds.
            buteurs->l_EquipeDomicile->SetItemIndex(0);
            buteurs->LB1DblClick(1);
            buteurs->l_EquipeDomicile->SetItemIndex(1);
            buteurs->LB1DblClick(1);
            buteurs->LB1DblClick(1);
        } else if (auto* passes = dynamic_cast<Tf_Passeurs*>(page)) {
            EXPECT_LT(passes->FondPasseur2->geometry().right(), page->l_EquipeExterieur->x());
            passes->l_EquipeExterieur->SetItemIndex(0);
            // One away assist for the render.
            passes->LB1DblClick(2);
        }
        testsupport::RendPng(*page, code == 14 ? "feuille_buteurs" : "feuille_passeurs");
    }
    InstalleTraducteur(nullptr);
}

TEST_F(FeuillesPrincipale, NarrowPageKeepsEveryMinuteBoxAndStarterInSight)
{
    EnregistrePages();
    testsupport::TFaussePrincipale principale(SaisonArchivee());
    // At 520 pixels wide, the lists must squeeze.
    principale.Fond.resize(520, 500);
    (*CommandePage(14))(principale, 14, 0, 0);
    auto* page = dynamic_cast<Tf_Buteurs*>(principale.GetPageCourante());
    ASSERT_NE(page, nullptr);
    page->fc_InfoMatchResize();
    const std::pair<TFondScroll*, int> listes[] = {{page->FondBut1, 1}, {page->FondBut2, 2}, {page->FondCj1, 3}};
    for (const auto& [fond, liste] : listes) {
        TEditRond* minute = page->Minute(liste, 0);
        ASSERT_NE(minute, nullptr) << liste;
        // The minute box in the coordinates of its scrolling background: it must start inside it
        // and end at least 16 pixels short of its right edge, while the tag beside it stays wider
        // than 40.
        const QRect boite(minute->mapTo(fond, QPoint(0, 0)), minute->size());
        EXPECT_GE(boite.left(), 0) << liste;
        EXPECT_LE(boite.right(), fond->width() - 16) << "list " << liste << " " << fond->width();
        EXPECT_GT(page->Carton(liste, 0)->width(), 40);
    }
    // The starters of the line-ups keep their frames whole, with no bar across.
    (*CommandePage(15))(principale, 15, 0, 0);
    auto* compo = dynamic_cast<Tf_Composition*>(principale.GetPageCourante());
    ASSERT_NE(compo, nullptr);
    compo->fc_InfoMatchResize();
    for (int cote = 1; cote <= 2; ++cote) {
        TFondScroll* fond = cote == 1 ? compo->FondEquipeDomicile : compo->FondEquipeExterieur;
        // No horizontal bar, and the first starter's frame ends within the width less twice
        // ScrollLeft.
        EXPECT_FALSE(fond->MyScrollh()->isVisibleTo(fond)) << cote;
        EXPECT_LE(compo->Cadre(cote, 1)->geometry().right(), fond->width() - 2 * fond->ScrollLeft()) << cote;
    }
}

TEST_F(FeuillesPrincipale, CardsOpenedThroughThePageBaseInCreateMode)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    int mode = 0;
    bool accepte = true;
    // The card handler records the mode it was called with. When refused it returns false and adds
    // no one; when accepted it adds player 30 to team 1 and reports a change.
    EnregistreFicheJoueur([&](TSaison& saison, int, TJoueur*& joueur, int m, bool* change) {
        mode = m;
        if (!accepte)
            return false;
        joueur = saison.Joueurs().AjouteSimple(saison.CreeJoueur("Abidal", "Eric", 30, 1));
        if (change)
            *change = true;
        return true;
    });
    auto* page = PageDe<Tf_Buteurs>(14);
    ASSERT_NE(page, nullptr);
    accepte = false;
    // A refused card adds no one: the away list keeps its two players.
    page->AjouteJoueur(2);
    EXPECT_EQ(page->l_EquipeExterieur->Nb(), 2);
    EXPECT_EQ(mode, 0xB0000 + 1);
    accepte = true;
    page->AjouteJoueur(2);
    ASSERT_EQ(page->l_EquipeExterieur->Nb(), 3);
    // The new player lands at index 0, where the list's sorting puts him, and one modification is
    // counted.
    EXPECT_EQ(IdElementJoueur(page->l_EquipeExterieur->Texte(0)), 30) << "at his sorted place";
    EXPECT_EQ(CompteurModification, 1);

    // The referee card adds referee 9 and returns it; the box then has two items, with 9 chosen.
    EnregistreFicheArbitre([](TSaison& saison, int, TPersonnelStat*& arbitre, bool*) {
        saison.Arbitres().Ajoute(std::make_unique<TPersonnelStat>("Webb", "Howard", 0, 9));
        arbitre = static_cast<TPersonnelStat*>(saison.Arbitres().ChercheId(9));
        return true;
    });
    page->mi_AjouterArbitreClick();
    ASSERT_EQ(page->cb_Arbitre->count(), 2);
    EXPECT_EQ(page->cb_Arbitre->currentData().toInt(), 9);
}

TEST_F(FeuillesPrincipale, LineUpThenRatingsThroughTheMainWindow)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    auto* page = PageDe<Tf_Composition>(15);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->c_EqDomicile->Text(), "Arles");
    EXPECT_EQ(page->l_EquipeDomicile->Nb(), 2);
    ASSERT_NE(page->Cadre(2, 11), nullptr);
    EXPECT_TRUE(page->Cadre(1, 1)->Text().empty());
    page->l_EquipeDomicile->SetItemIndex(0);
    // Home player 0, id 11, placed in slot 1 leaves the squad list with one player.
    page->ListeDblClickEquipe(1);
    EXPECT_EQ(page->Cadre(1, 1)->Text(), "Martin");
    EXPECT_EQ(page->l_EquipeDomicile->Nb(), 1) << "a placed player leaves the squad box";

    auto* notes = PageDe<Tf_Notes>(18);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->c_EqDomicile->Text(), "Arles");
    // The ratings page shows only slot 1, the filled one, with first name then name.
    ASSERT_TRUE(notes->Nom(1, 1)->isVisibleTo(notes));
    EXPECT_EQ(notes->Nom(1, 1)->Text(), "Jean Martin");
    EXPECT_FALSE(notes->Nom(1, 2)->isVisibleTo(notes));
    QTest::keyClicks(notes->Note(1, 1), "8");

    // The save clears the changed mark; reopened, word 1 of team 0 on day 1 holds 11, and the
    // rating is 8.
    Fenetre->ExecuteCommande(7);
    EXPECT_EQ(CompteurModification, 0);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    const TDonneesChampionnat* c = Fenetre->GetSaison()->GetChampionnat(1);
    EXPECT_EQ(c->GetCompoMatch(1, 0, 1), 11);
    EXPECT_TRUE(c->CompoSaisie(1, 0));
    EXPECT_FALSE(c->CompoSaisie(1, 1)) << "no player in Brest's line-up";
    EXPECT_EQ(c->GetNoteJoueurMatch(1, 0, 1), 8);
}

// The ways a user selects the whole text of a box he is typing in, as in a line edit.
enum class TSelection { TabEtRetour, DoubleClic, CtrlA, Clic };

// A box of a sheet and its text.
struct TBoiteSaisie {
    // Name used in failure messages.
    const char* Nom;
    QWidget* Boite;
    // Reads the text the box shows, which is read differently for each kind of box.
    std::function<std::string()> Texte;
};

// The box clicked into and typed afresh with Avant, its text selected, then
// Apres typed: Apres replaces it.
void TapeParDessus(const TBoiteSaisie& b, TSelection facon, const std::string& avant, const std::string& apres)
{
    // Clicks into the box, erases it key by key, types avant, selects by the given way, then types
    // apres; apres replaces avant only when the selection really took the whole text.
    QWidget& boite = *b.Boite;
    QTest::mouseClick(&boite, Qt::LeftButton);
    ASSERT_TRUE(boite.hasFocus()) << b.Nom;
    while (!b.Texte().empty())
        QTest::keyClick(&boite, Qt::Key_Backspace);
    QTest::keyClicks(&boite, QString::fromStdString(avant));
    ASSERT_EQ(b.Texte(), avant) << b.Nom;
    switch (facon) {
    case TSelection::TabEtRetour:
        QTest::keyClick(&boite, Qt::Key_Tab);
        ASSERT_FALSE(boite.hasFocus()) << b.Nom;
        // Shift+Tab brings the focus back, as a user returns to a box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(boite.hasFocus()) << b.Nom;
        break;
    case TSelection::DoubleClic:
        QTest::mouseDClick(&boite, Qt::LeftButton);
        break;
    case TSelection::CtrlA:
        QTest::keyClick(&boite, Qt::Key_A, Qt::ControlModifier);
        break;
    case TSelection::Clic: // left by Tab, entered again by one click
        QTest::keyClick(&boite, Qt::Key_Tab);
        QTest::mouseClick(&boite, Qt::LeftButton);
        break;
    }
    QTest::keyClicks(&boite, QString::fromStdString(apres));
    EXPECT_EQ(b.Texte(), apres) << b.Nom << " selected by way " << static_cast<int>(facon);
}

// The attendance and a minute (the box of every rating too) are typed over
// once selected by Tab, a double-click or Ctrl+A; a minute of three figures
// typed over "50" is refused as itself, not as the "501" it made when nothing
// could select it.
TEST_F(FeuillesPrincipale, BoxesOfTheSheetsAreTypedOverOnceTheirTextIsSelected)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    // Shown and active at 800 × 600, so clicks and keys move the focus that the helper checks.
    ASSERT_TRUE(testsupport::MontreActive(*Fenetre, {800, 600}));
    auto* page = PageDe<Tf_Buteurs>(14);
    ASSERT_NE(page, nullptr);
    page->l_EquipeDomicile->SetItemIndex(0);
    page->LB1DblClick(1);
    const TBoiteSaisie boites[] = {
        {"attendance", page->AffichageScore, [&] { return page->AffichageScore->Nombre(); }},
        {"minute", page->Minute(1, 0), [&] { return page->Minute(1, 0)->Text(); }},
    };
    // Both boxes are typed over after selecting by Tab and back, by double-click, and by a click
    // after leaving; any fatal failure ends the test at once.
    for (const TBoiteSaisie& b : boites)
        for (TSelection facon : {TSelection::TabEtRetour, TSelection::DoubleClic, TSelection::Clic}) {
            TapeParDessus(b, facon, "50", "51");
            if (HasFatalFailure())
                return;
        }
    TapeParDessus(boites[0], TSelection::CtrlA, "50", "51");
    Messages.Messages.clear();
    // Ctrl+A on the minute, then 135: one message naming 135.
    TapeParDessus(boites[1], TSelection::CtrlA, "50", "135");
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_NE(Messages.Messages[0].Texte.find("Minute 135"), std::string::npos) << Messages.Messages[0].Texte;

    // Saved with the minute refused and the caret elsewhere: after the warning
    // the keys go to the minute (the window's own focus: offscreen, nothing
    // gives the window the focus back after the save's progress form).
    TapeParDessus(boites[1], TSelection::CtrlA, "49", "135");
    // The caret moves to the attendance box before the save.
    QTest::mouseClick(boites[0].Boite, Qt::LeftButton);
    Fenetre->ExecuteCommande(7);
    // After the warning, the window's focus is back on the refused minute, and the next keys
    // replace its text with 48.
    ASSERT_EQ(Fenetre->focusWidget(), boites[1].Boite) << "the keys go elsewhere after the save's warning";
    QTest::keyClicks(boites[1].Boite, "48");
    EXPECT_EQ(boites[1].Texte(), "48");
}

// A number left in its box is taken before the save and any tag command, which then acts
// on the tag clicked's player; a number nobody wears is refused, named.
TEST_F(FeuillesPrincipale, AShirtNumberStillInItsBoxIsTakenBeforeTheCommandOnTheTagClicked)
{
    DemarreSurArchive();
    // The archive text is kept and rewritten before each route, so every route starts from the
    // same season.
    const std::string archive = testsupport::ReadWholeFile(Fichier);
    // Martin (11) wears 5 in slot 1, Petit (12) wears 9 in slot 2; the line-up word written, and its player.
    const std::tuple<const char*, std::function<void(Tf_Composition&)>, int, int> routes[] = {
        {"9", nullptr, 1, 12},
        {"9", [](Tf_Composition& p) { QTest::mouseClick(p.Cadre(1, 2), Qt::RightButton), p.mi_Capitaine->trigger(); },
         21, 12},
        {"9", [](Tf_Composition& p) { QTest::mouseDClick(p.Cadre(1, 2), Qt::LeftButton); }, 12, 12},
        {"9", [](Tf_Composition& p) { p.Cadre(1, 12)->OnDepot(p.Cadre(1, 2)); }, 12, 12},
        {"55", [](Tf_Composition& p) { QTest::keyClick(p.Boite(1, 1), Qt::Key_Tab); }, 1, 11},
    };
    for (const auto& [tape, commande, mot, joueur] : routes) {
        SCOPED_TRACE(mot);
        testsupport::WriteWholeFile(Fichier, archive);
        ASSERT_TRUE(Fenetre->OuvreFichier(Fichier) && testsupport::MontreActive(*Fenetre));
        // Shirts set after opening: player 11 wears 5, player 12 wears 9.
        Fenetre->GetSaison()->Joueurs().ChercheId(11)->Maillot = 5;
        Fenetre->GetSaison()->Joueurs().ChercheId(12)->Maillot = 9;
        auto* page = PageDe<Tf_Composition>(15);
        // Two double-clicks on index 0: player 11 goes to slot 1, then player 12, now first in the
        // list, to slot 2.
        for (int i = 0; i < 2; ++i)
            page->l_EquipeDomicile->SetItemIndex(0), page->ListeDblClickEquipe(1);
        Messages.Messages.clear();
        QTest::mouseClick(page->Boite(1, 1), Qt::LeftButton);
        // The number is typed into slot 1's box and left there; the route's command must take it
        // in before acting.
        QTest::keyClicks(page->Boite(1, 1), tape);
        if (commande)
            commande(*page);
        // Only the route typing 55 expects player 11 to stay, since no one wears 55.
        const bool refus = joueur == 11;
        EXPECT_TRUE(!refus || page->Boite(1, 1)->hasFocus()) << "the user stays on the box";
        Fenetre->ExecuteCommande(7);
        // The first message is the refusal only on that route.
        EXPECT_EQ(Messages.Messages[0].Texte == "Aucun joueur de l'équipe « Arles » ne porte le numéro « 55 ».", refus);
        // When refused, the box shows 5 again; when taken, it shows 9.
        EXPECT_EQ(page->Boite(1, 1)->Text(), refus ? "5" : "9");
        ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
        // Reopened, the route's word holds the expected player: typing 9 moves player 12 into slot
        // 1, so the captain menu, the double-click and the drop all act on him.
        EXPECT_EQ(Fenetre->GetSaison()->GetChampionnat(1)->GetCompoMatch(1, 0, mot), joueur);
    }
}

TEST_F(FeuillesPrincipale, SubstitutionMinutesBeyondTheirByteAreRefusedAsTypedAndTheSeasonKeepsWhatWasTyped)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    auto* page = PageDe<Tf_Composition>(15);
    ASSERT_NE(page, nullptr);
    for (int cote : {1, 2}) {
        (cote == 1 ? page->l_EquipeDomicile : page->l_EquipeExterieur)->SetItemIndex(0);
        page->ListeDblClickEquipe(cote);
        // Double-clicking the starter also sends him off, filling off slot 12 of the first pair.
        page->Cadre(cote, 1)->OnDblClick(); // the starter also goes off in pair 1
        ASSERT_EQ(page->Cadre(cote, 12)->Text(), "Martin") << cote;
        // Petit comes on: only a pair with its on player is kept in the file.
        ASSERT_TRUE(page->Composition()->DeposeEquipe(cote, 13, cote, static_cast<uint16_t>(cote == 1 ? 12 : 14)));
        ASSERT_EQ(page->Cadre(cote, 13)->Text(), "Petit") << cote;
    }
    TEditRond* minute = page->Boite(1, 12);
    ASSERT_NE(minute, nullptr);
    // 256 is the first value past a byte. Each value is refused and shown for correction, and the
    // message says the pair stays stored at minute 0.
    for (const char* refusee : {"256", "300", "999"}) {
        Messages.Messages.clear();
        Retape(minute, refusee);
        EXPECT_EQ(minute->Text(), refusee) << "kept for correction";
        ASSERT_EQ(Messages.Messages.size(), 1u) << refusee;
        EXPECT_NE(Messages.Messages[0].Texte.find(std::string("Minute ") + refusee), std::string::npos);
        EXPECT_NE(Messages.Messages[0].Texte.find("de 0 à 255"), std::string::npos) << Messages.Messages[0].Texte;
        EXPECT_NE(Messages.Messages[0].Texte.find("Ce remplacement est enregistré à la minute 0"), std::string::npos)
            << Messages.Messages[0].Texte;
    }
    // 255, the byte's top, is accepted on the away pair.
    Retape(page->Boite(2, 12), "255");

    // Saved while a minute is refused: the rest of the line-ups is written,
    // the user is told.
    Messages.Messages.clear();
    // Saving with the home minute refused gives text 3520. The home pair is written with word 18
    // at 0, the away pair with 255, and the box keeps 999.
    Fenetre->ExecuteCommande(7);
    ASSERT_FALSE(Messages.Messages.empty());
    EXPECT_NE(Messages.Messages[0].Texte.find(Traduit(3520)), std::string::npos);
    EXPECT_EQ(Fenetre->GetSaison()->GetChampionnat(1)->GetCompoMatch(1, 0, 12), 11);
    EXPECT_EQ(Fenetre->GetSaison()->GetChampionnat(1)->GetCompoMatch(1, 0, 18), 0);
    EXPECT_EQ(Fenetre->GetSaison()->GetChampionnat(1)->GetCompoMatch(1, 1, 18), 255);
    EXPECT_EQ(minute->Text(), "999");

    // Corrected to 200 and saved; reopened, words 12, 13 and 18 hold both pairs, and the page
    // shows both minutes again.
    Retape(minute, "200");
    Fenetre->ExecuteCommande(7);
    ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
    const TDonneesChampionnat* c = Fenetre->GetSaison()->GetChampionnat(1);
    EXPECT_EQ(c->GetCompoMatch(1, 0, 12), 11);
    EXPECT_EQ(c->GetCompoMatch(1, 0, 13), 12);
    EXPECT_EQ(c->GetCompoMatch(1, 0, 18), 200);
    EXPECT_EQ(c->GetCompoMatch(1, 1, 12), 13);
    EXPECT_EQ(c->GetCompoMatch(1, 1, 18), 255);
    auto* rouvert = PageDe<Tf_Composition>(15);
    ASSERT_NE(rouvert, nullptr);
    EXPECT_EQ(rouvert->Boite(1, 12)->Text(), "200");
    EXPECT_EQ(rouvert->Boite(2, 12)->Text(), "255");
}

TEST_F(FeuillesPrincipale, LineUpAndRatingsLayoutAt800AndRenders)
{
    EnregistrePages();
    InstalleTraducteur(std::make_unique<TTraducteur>((Dossier / "texte" / "Textefr.txt").string()));
    auto saison = SaisonArchivee();
    TDonneesChampionnat* c = saison->GetChampionnat(1);
    // Slots 1 and 2 of both sides get ids 11 and 12 at home and 13 and 14 away; word 21 of the
    // home side set to 11 makes the first starter show as captain.
    for (int s = 1; s <= 2; ++s) {
        c->SetCompoMatch(1, 0, s, static_cast<uint16_t>(10 + s));
        c->SetCompoMatch(1, 1, s, static_cast<uint16_t>(12 + s));
    }
    c->SetCompoMatch(1, 0, 21, 11);
    testsupport::TFaussePrincipale principale(std::move(saison));
    principale.Fond.resize(800, 500);
    (*CommandePage(15))(principale, 15, 0, 0);
    auto* page = dynamic_cast<Tf_Composition*>(principale.GetPageCourante());
    ASSERT_NE(page, nullptr);
    page->fc_InfoMatchResize();
    // At 800 wide the away background starts at 405 and ends before the away list; the
    // substitutes' panel sits below the home line-up and within the page.
    EXPECT_EQ(page->FondEquipeExterieur->x(), 405);
    EXPECT_LT(page->FondEquipeExterieur->geometry().right(), page->l_EquipeExterieur->x());
    EXPECT_GT(page->FondRemp1->y(), page->FondEquipeDomicile->geometry().bottom());
    EXPECT_LE(page->FondRemp1->geometry().bottom(), page->height());
    EXPECT_EQ(page->Cadre(1, 1)->Text(), "Martin (cap.)");
    testsupport::RendPng(*page, "feuille_compositions");

    (*CommandePage(18))(principale, 18, 0, 0);
    auto* notes = dynamic_cast<Tf_Notes*>(principale.GetPageCourante());
    ASSERT_NE(notes, nullptr);
    notes->fc_NotesResize();
    EXPECT_EQ(notes->c_EqDomicile->x(), 214);
    testsupport::RendPng(*notes, "feuille_notes");
    InstalleTraducteur(nullptr);
}

TEST_F(FeuillesPrincipale, MatchMenuAndDayChooser)
{
    DemarreSurArchive();
    if (HasFatalFailure())
        return;
    auto* page = PageDe<Tf_Buteurs>(14);
    ASSERT_NE(page, nullptr);
    // The popup lists the day's two matches, a separator and the change-day entry.
    page->pm_ListeMatchPopup();
    const QList<QAction*> items = page->pm_ListeMatch->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), "Arles-Brest");
    EXPECT_EQ(items[1]->text(), "Caen-Dijon");
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->text().toStdString(), "Changer de journée");
    page->MenuMatchClick(items[1]);
    EXPECT_EQ(page->c_EqDomicile->Text(), "Caen");

    // Scripts the day chooser: the scroll bar set to that day, the copy button clicked, the dialog
    // accepted.
    auto repond = [this](int jour) {
        Dialogues.Repond([jour](QDialog& d) {
            auto& choix = dynamic_cast<Tf_ChoixJournee&>(d);
            choix.ScrollBar1->setValue(jour);
            choix.BoutonCopie1Click();
            d.done(QDialog::Accepted);
        });
    };
    repond(1);
    page->pm_ListeMatchPopup();
    page->MenuMatchClick(page->mi_ChangeJournee);
    // Choosing the same day keeps the shown match; another day opens on its first match and
    // becomes the championship's current day.
    EXPECT_EQ(page->c_EqDomicile->Text(), "Caen") << "the same day keeps the match";
    repond(2);
    page->pm_ListeMatchPopup();
    page->MenuMatchClick(page->mi_ChangeJournee);
    EXPECT_EQ(Fenetre->GetSaison()->GetChampCourant()->NbJournee, 2);
    EXPECT_EQ(page->c_EqDomicile->Text(), "Dijon") << "another day opens on its first match";
}

// Each edit of a sheet, made after a save committed the sheet: the season
// shows changed at once, the edit stays on the page through a minimise and
// restore of the window, and the next save writes it.
TEST_F(FeuillesCoupe, EveryEditOfASheetShowsAChangeSurvivesARestoreAndIsSaved)
{
    OuvreCoupe();
    if (HasFatalFailure())
        return;
    struct TEdition {
        const char* Nom;
        int Commande;
        std::function<void(TFootForm&)> Fait;
        // What the page shows of the edit.
        std::function<std::string(TFootForm&)> Vu;
        std::function<void(const TSaison&)> Verifie;
    };
    // All edits except the line-up and rating ones run on the scorers page.
    const auto buteurs = [](TFootForm& p) -> Tf_Buteurs& { return dynamic_cast<Tf_Buteurs&>(p); };
    const int jour = Ou.Jour, match = Ou.Match, championnat = Ou.Championnat;
    const auto champ = [championnat](const TSaison& s) { return s.GetChampionnat(championnat); };
    // Filled by an edition's Fait and read by its Verifie, which runs after it; gallois is set
    // again by the first line-up edition.
    int gallois = 0, arbitre = 0, stade = 0, numeroDix = 0, numeroUn = 0;
    // Id given to the entries added straight to the season.
    const int inconnu = 4000;
    // Another item of a box than the match's: its id.
    const auto Choisit = [](QComboBox& boite) {
        if (boite.count() == 0)
            return -1;
        boite.setCurrentIndex((boite.currentIndex() + 1) % boite.count());
        return boite.currentData().toInt();
    };
    const TEdition editions[] = {
        {"minute", 14, [&](TFootForm& p) { Retape(buteurs(p).Minute(2, 1), "52"); },
         [&](TFootForm& p) { return buteurs(p).Minute(2, 1)->Text(); },
         [&](const TSaison& s) { EXPECT_TRUE(Tient(Evenements(s, true, 2), Foden, 52)); }},
        {"kind", 14,
         [&](TFootForm& p) {
             // A right click on the first away goal tag opens the kind menu; penalty is chosen and
             // the menu is hidden by hand. The stored word then holds the penalty flag OR'd with
             // minute 50.
             QTest::mouseClick(buteurs(p).Carton(2, 0), Qt::RightButton);
             ASSERT_TRUE(buteurs(p).pm_TypeBut->isVisible());
             buteurs(p).mi_Penalty->trigger();
             buteurs(p).pm_TypeBut->hide();
         },
         [&](TFootForm& p) { return buteurs(p).Carton(2, 0)->Text(); },
         [&](const TSaison& s) { EXPECT_TRUE(Tient(Evenements(s, true, 2), Rashford, Evt::Penalty | 50)); }},
        {"player placed on a typed minute", 14,
         [&](TFootForm& p) {
             // A minute on a row without a player is an incomplete entry, named
             // by the save and by close (No stays) until a player takes the row;
             // the other roads it holds are walked with a refused minute.
             Tf_Buteurs& b = buteurs(p);
             // The first home card row starts empty.
             ASSERT_TRUE(b.Carton(3, 0)->Text().empty());
             Messages.Messages.clear();
             b.Minute(3, 0)->setFocus();
             Retape(b.Minute(3, 0), "30");
             QTest::keyClick(b.Minute(3, 0), Qt::Key_Tab);
             EXPECT_TRUE(Messages.Messages.empty()) << "no message at each digit";
             // Saving with a minute but no player gives two messages; the first starts with that
             // entry and carries text 3520.
             Fenetre->ExecuteCommande(Commande::Enregistrer);
             ASSERT_EQ(Messages.Messages.size(), 2u);
             EXPECT_EQ(Messages.Messages[0].Texte.find("Minute 30 sans joueur"), 0u) << Messages.Messages[0].Texte;
             EXPECT_NE(Messages.Messages[0].Texte.find(Traduit(3520)), std::string::npos);
             Messages.Messages.clear();
             Messages.Repond(ReponseMessage::Non);
             // Close asks with text 3521, and the scripted No keeps the page current.
             Fenetre->ExecuteCommande(Commande::Fermer);
             ASSERT_EQ(Messages.Messages.size(), 1u);
             EXPECT_NE(Messages.Messages[0].Texte.find(Traduit(3521)), std::string::npos);
             ASSERT_EQ(Fenetre->GetPageCourante(), &p);
             b.l_EquipeDomicile->SetItemIndex(0);
             uint16_t joueur = 0;
             std::string nom;
             // Selection gives the id of home player 0, kept for the check.
             ASSERT_TRUE(b.l_EquipeDomicile->Selection(joueur, nom));
             gallois = joueur;
             b.LB1DblClick(1); // no goal for Wales: a yellow card
             // Once a player is placed the row is complete, and nothing is refused any more.
             EXPECT_TRUE(b.SaisieRefusee().empty());
         },
         [&](TFootForm& p) { return buteurs(p).Carton(3, 0)->Text() + "|" + buteurs(p).Minute(3, 0)->Text(); },
         [&](const TSaison& s) { EXPECT_TRUE(Tient(Evenements(s, false, 1), gallois, 30)); }},
        {"attendance typed across an auto-save tick", 14,
         [&](TFootForm& p) {
             TAffichage* affluence = buteurs(p).AffichageScore;
             ASSERT_TRUE(testsupport::MontreActive(*Fenetre));
             affluence->setFocus();
             QTest::keyClicks(affluence, "543");
             // A tick after 543 must not write the half-typed number; the file still holds -1.
             Fenetre->OnAutoSave();
             EXPECT_EQ(champ(*Relue())->GetAffluence(jour, match), -1) << "a half-typed number saved";
             // The last two digits complete 54321.
             QTest::keyClicks(affluence, "21");
         },
         [&](TFootForm& p) { return buteurs(p).AffichageScore->Nombre(); },
         [&](const TSaison& s) { EXPECT_EQ(champ(s)->GetAffluence(jour, match), 54321); }},
        {"referee", 14, [&](TFootForm& p) { arbitre = Choisit(*buteurs(p).cb_Arbitre); },
         [&](TFootForm& p) { return buteurs(p).cb_Arbitre->currentText().toStdString(); },
         [&](const TSaison& s) { EXPECT_EQ(champ(s)->GetArbitrePrincipal(jour, match), arbitre); }},
        {"stadium, after a wheel notch over its box never entered", 14,
         [&](TFootForm& p) {
             QComboBox& boite = *buteurs(p).cb_Stade;
             const int avant = boite.currentIndex();
             // A wheel over the stadium box, never entered, leaves it unchanged; the next stadium
             // is then chosen by hand.
             testsupport::TourneMolette(boite);
             ASSERT_EQ(boite.currentIndex(), avant) << "the wheel chose a stadium";
             stade = Choisit(boite);
         },
         [&](TFootForm& p) { return buteurs(p).cb_Stade->currentText().toStdString(); },
         [&](const TSaison& s) { EXPECT_EQ(champ(s)->GetStadeMatch(jour, match), stade); }},
        {"referee rating", 14, [&](TFootForm& p) { buteurs(p).e_NoteArbitre->setText("7"); },
         [&](TFootForm& p) { return buteurs(p).e_NoteArbitre->text().toStdString(); },
         [&](const TSaison& s) { EXPECT_EQ(champ(s)->GetNoteArbitrePrincipal(jour, match), 7); }},
        {"match rating", 14, [&](TFootForm& p) { buteurs(p).e_NoteMatch->setText("8"); },
         [&](TFootForm& p) { return buteurs(p).e_NoteMatch->text().toStdString(); },
         [&](const TSaison& s) { EXPECT_EQ(champ(s)->GetNoteMatch(jour, match), 8); }},
        {"player removed", 14,
         [&](TFootForm& p) {
             Tf_Buteurs& b = buteurs(p);
             // The third away goal tag dropped on the away list removes that goal; its row then
             // shows 0.
             ASSERT_TRUE(b.l_EquipeExterieur->OnDepot(b.Carton(2, 2)));
             EXPECT_EQ(b.Minute(2, 2)->Text(), "0") << "an emptied row shows no minute";
             EXPECT_TRUE(b.SaisieRefusee().empty());
         },
         [&](TFootForm& p) { return buteurs(p).Carton(2, 2)->Text() + "|" + buteurs(p).Minute(2, 2)->Text(); },
         [&](const TSaison& s) { EXPECT_FALSE(Tient(Evenements(s, true, 2), Rashford, 68)); }},
        {"card beside a goal and a card of a player the registry lacks (an older file)", 14,
         [&](TFootForm& p) {
             // A goal and a card for id 4000, unknown to the registry, are added to side 2 at
             // minute 20, and the page reads the match again.
             TDonneesChampionnat* c = Fenetre->GetSaison()->GetChampionnat(championnat);
             for (TListeDonnees* l : {c->GetButeursJournee(jour), c->GetCartonsJournee(jour)})
                 l->Ajoute(std::make_unique<TDonneesEvt>(inconnu, c->GetValeurMatch(jour, 4 * match - 1), 20));
             buteurs(p).AfficheMatch();
             buteurs(p).l_EquipeExterieur->SetItemIndex(0);
             buteurs(p).LB1DblClick(2); // the goal rows are full: a card, and the list packs
         },
         [&](TFootForm& p) { return buteurs(p).Carton(2, 2)->Text() + "|" + buteurs(p).Carton(4, 0)->Text(); },
         [&](const TSaison& s) {
             for (bool buts : {true, false})
                 EXPECT_TRUE(Tient(Evenements(s, buts, 2), inconnu, 20));
         }},
        {"comment", 16,
         [&](TFootForm& p) { dynamic_cast<Tf_Passeurs&>(p).m_Commentaire->setPlainText("Sous la pluie"); },
         [&](TFootForm& p) { return dynamic_cast<Tf_Passeurs&>(p).m_Commentaire->toPlainText().toStdString(); },
         [&](const TSaison& s) {
             const TDonneesChampionnat* c = champ(s);
             EXPECT_EQ(c->GetCommentaireMatch(jour, c->GetValeurMatch(jour, 4 * match - 3),
                                              c->GetValeurMatch(jour, 4 * match - 1)),
                       "Sous la pluie");
         }},
        {"line-up: a player placed, a shirt number typed across an auto-save tick", 15,
         [&](TFootForm& p) {
             auto& compo = dynamic_cast<Tf_Composition&>(p);
             ASSERT_TRUE(compo.Cadre(1, 1)->Text().empty());
             compo.l_EquipeDomicile->SetItemIndex(0);
             compo.ListeDblClickEquipe(1);
             // The placed home player's id is kept in gallois.
             gallois = compo.Cadre(1, 1)->Numero();
             // England's first two players, on the bench, wear 1 and 10.
             const TListeJoueur* equipe = compo.Composition()->GetEquipe(2);
             // The first two away players get national shirts 1 and 10.
             Fenetre->GetSaison()->Joueurs().ChercheId(numeroUn = equipe->Get(0)->GetNumero())->MaillotNational = 1;
             numeroDix = equipe->Get(1)->GetNumero();
             Fenetre->GetSaison()->Joueurs().ChercheId(numeroDix)->MaillotNational = 10;
             ASSERT_TRUE(testsupport::MontreActive(*Fenetre));
             TEditRond* boite = compo.Boite(2, 1);
             boite->setFocus();
             // 1 is typed, then a tick runs; the tick must not place the player wearing 1 while
             // typing goes on. 0 then completes 10, and Tab takes it in.
             QTest::keyClicks(boite, "1");
             Fenetre->OnAutoSave();
             EXPECT_TRUE(compo.Cadre(2, 1)->Text().empty()) << "the tick placed the player wearing 1";
             QTest::keyClicks(boite, "0");
             EXPECT_EQ(boite->Text(), "10");
             QTest::keyClick(boite, Qt::Key_Tab);
         },
         [&](TFootForm& p) {
             auto& compo = dynamic_cast<Tf_Composition&>(p);
             return compo.Cadre(1, 1)->Text() + "|" + compo.Cadre(2, 1)->Text();
         },
         [&](const TSaison& s) {
             const TDonneesChampionnat* c = champ(s);
             EXPECT_NE(gallois, 0);
             // Side 1 (value 4 × match − 3) slot 1 holds gallois; side 2 (value 4 × match − 1)
             // holds the player wearing 10.
             for (const auto& [equipe, joueur] : {std::pair(3, gallois), std::pair(1, numeroDix)})
                 EXPECT_EQ(c->GetCompoMatch(jour, c->IndexEquipe(c->GetValeurMatch(jour, 4 * match - equipe)), 1),
                           joueur);
         }},
        {"line-up: a number typed over another, taken in by the arrows, the captain menu, a double-click", 15,
         [&](TFootForm& p) {
             auto& compo = dynamic_cast<Tf_Composition&>(p);
             ASSERT_TRUE(testsupport::MontreActive(*Fenetre));
             const auto tape = [&](int s, const char* maillot) {
                 QTest::mouseClick(compo.Boite(2, s), Qt::LeftButton);
                 QTest::keyClicks(compo.Boite(2, s), maillot);
             };
             // Slot 1 typed 1, the arrows clicked down then up, slot 2 typed 10, the captain menu
             // on slot 1, slot 3 typed 1, then slot 2 double-clicked off.
             tape(1, "1");
             QTest::mouseClick(compo.UpDown1Bas, Qt::LeftButton);
             QTest::mouseClick(compo.UpDown1Haut, Qt::LeftButton);
             tape(2, "10");
             QTest::mouseClick(compo.Cadre(2, 1), Qt::RightButton);
             compo.mi_Capitaine->trigger();
             compo.pm_CapitaineEx->hide();
             tape(3, "1"); // the captain moves from slot 1 to 3
             QTest::mouseDClick(compo.Cadre(2, 2), Qt::LeftButton);
         },
         [&](TFootForm& p) { return dynamic_cast<Tf_Composition&>(p).Cadre(2, 3)->Text(); },
         [&](const TSaison& s) {
             const TDonneesChampionnat* c = champ(s);
             // Words 2 and 12 hold the player wearing 10; words 3 and 21 hold the one wearing 1.
             for (const auto& [mot, joueur] : {std::pair(2, numeroDix), {3, numeroUn}, {21, numeroUn}, {12, numeroDix}})
                 EXPECT_EQ(c->GetCompoMatch(jour, c->IndexEquipe(c->GetValeurMatch(jour, 4 * match - 1)), mot), joueur);
         }},
        {"player rating", 18, [&](TFootForm& p) { QTest::keyClicks(dynamic_cast<Tf_Notes&>(p).Note(1, 1), "8"); },
         [&](TFootForm& p) { return dynamic_cast<Tf_Notes&>(p).Note(1, 1)->Text(); },
         [&](const TSaison& s) {
             const TDonneesChampionnat* c = champ(s);
             // Side 1, slot 1, rated 8.
             EXPECT_EQ(c->GetNoteJoueurMatch(jour, c->IndexEquipe(c->GetValeurMatch(jour, 4 * match - 3)), 1), 8);
         }},
    };
    // Saved, then restored: the window system's show rebuilds nothing.
    Fenetre->ExecuteCommande(Commande::Enregistrer);
    // The tag is kept before the restore; the same object afterwards shows that nothing was
    // rebuilt.
    TCarton* tag = Page->Carton(2, 0);
    MinimiseEtRestaure();
    EXPECT_EQ(Page->Carton(2, 0), tag);
    for (const TEdition& e : editions) {
        SCOPED_TRACE(e.Nom);
        // The current page is reused when it belongs to the edition's command, so edits on the
        // same page follow each other without reopening it.
        TFootForm* page = Fenetre->GetPageCourante();
        if (Fenetre->GetCommandeCourante() != e.Commande)
            page = PageDe<TFootForm>(e.Commande);
        ASSERT_NE(page, nullptr);
        // Saved first, so each edit starts from an unchanged season.
        Fenetre->ExecuteCommande(Commande::Enregistrer);
        ASSERT_EQ(CompteurModification, 0);
        e.Fait(*page);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(CompteurModification, 1) << "the season shows changed at once";
        const std::string vu = e.Vu(*page);
        MinimiseEtRestaure();
        ASSERT_EQ(Fenetre->GetPageCourante(), page);
        // The text shown before and after the minimise and restore must match.
        EXPECT_EQ(e.Vu(*page), vu) << "the restore read the match back";
        Fenetre->ExecuteCommande(Commande::Enregistrer);
        EXPECT_EQ(CompteurModification, 0);
        // The file read back must hold the edit, and EcartsRelecture must report nothing for the
        // season in memory.
        const std::unique_ptr<TSaison> lue = Relue();
        ASSERT_NE(lue, nullptr);
        e.Verifie(*lue);
        EXPECT_EQ(testsupport::EcartsRelecture(*Fenetre->GetSaison()), "");
    }
}

} // namespace
