// The cup of the sample season through the results page of the real main
// window: its semi-finals typed and typed again, a bye that would pair a team
// with itself, the shoot-out question, and pages that only show.

#include "pages/saisie/w_Resultats.h"

#include "base/oTraducteur.h"
#include "controls/Afficheur.h"
#include "controls/EditionFond.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "pages/saisie/w_Buteurs.h"
#include "pages/saisie/w_Penaltys.h"
#include "pages/saisie/w_Validation.h"
#include "platform/Imprimante.h"
#include "support/SaisonExemple.h"
#include "support/TestSupport.h"
#include "support_ui/FenetreSurArchive.h"
#include "support_ui/RenduPng.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Team ids of the sample season.
constexpr uint16_t Paris = 2, Lens = 3, Brest = 4, Metz = 5;

class CoupePrincipale : public testsupport::FenetreSurArchive {
protected:
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override { return testsupport::CreeSaisonComplete(); }

    // The archive opened in the window, the cup chosen and its results page
    // shown; `active`: in the window shown and active, as the user has it.
    Tf_Resultats* OuvreCoupe(bool active = false)
    {
        DemarreSurArchive();
        if (HasFatalFailure())
            return nullptr;
        if (active) {
            EXPECT_TRUE(testsupport::MontreActive(*Fenetre));
        }
        Fenetre->SelectionneChampionnat(2, nullptr, true, false);
        EXPECT_EQ(Fenetre->GetSaison()->GetChampCourant()->CodeChamp, 2);
        EXPECT_TRUE(Fenetre->ExecuteCommande(13));
        return dynamic_cast<Tf_Resultats*>(Fenetre->GetPageCourante());
    }
    TDonneesChampionnat& Coupe() { return *Fenetre->GetSaison()->GetChampionnatId(2); }

    // Replaces what a score edit holds, key by key, as the user does.
    static void Tape(TEditRond* edit, const char* texte)
    {
        while (!edit->Text().empty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, texte);
    }
    // Types into an edit of the active window and leaves the caret in it.
    static void TapeEtReste(TEditRond* edit, const char* texte)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), edit) << QApplication::activeWindow();
        Tape(edit, texte);
    }
    // Types a row's score and leaves its second edit.
    static void Saisit(Tf_Resultats& page, int ligne, const char* s1, const char* s2)
    {
        Tape(page.Ligne(ligne).Score[0], s1);
        Tape(page.Ligne(ligne).Score[1], s2);
        page.ScoreExit(ligne, 1);
    }
    // The matches of a day, home then away.
    std::vector<std::pair<int, int>> Journee(int jour)
    {
        std::vector<std::pair<int, int>> v;
        if (const TInfoCompJour* j = Coupe().GetJournee(jour))
            for (int i = 0; i < j->NbMatch(); ++i)
                v.emplace_back(j->GetMatch(i)->GetEquipe(0), j->GetMatch(i)->GetEquipe(1));
        return v;
    }
};

using Paires = std::vector<std::pair<int, int>>;

TEST_F(CoupePrincipale, SemiFinalsTypedAgainAlwaysLeaveTheirTwoWinnersInTheFinal)
{
    Tf_Resultats* page = OuvreCoupe();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Label1->text().toStdString(), "Demi-finale");
    ASSERT_EQ(page->NbLignes(), 2);
    ASSERT_EQ(page->Ligne(0).Cadre[0]->Text(), "Paris");
    ASSERT_EQ(page->Ligne(1).Cadre[0]->Text(), "Brest");
    ASSERT_EQ(Journee(2), (Paires{{Lens, Brest}}));

    // Each semi-final typed once: Lens (on penalties, already recorded) and Brest.
    Saisit(*page, 0, "1", "1");
    Saisit(*page, 1, "2", "0");
    EXPECT_EQ(Journee(2), (Paires{{Lens, Brest}}));
    // Typed again with the other winner, one after the other.
    Saisit(*page, 1, "1", "2");
    EXPECT_EQ(Journee(2), (Paires{{Lens, Metz}}));
    Saisit(*page, 0, "2", "1");
    EXPECT_EQ(Journee(2), (Paires{{Paris, Metz}}));
    EXPECT_TRUE(Dialogues.TitresFormes.empty()) << "the recorded shoot-out is not asked again";
    EXPECT_TRUE(Messages.Messages.empty());

    // The final's day is titled as such.
    page->TrackBar1->setValue(2);
    EXPECT_EQ(page->Label1->text().toStdString(), "Finale");
}

TEST_F(CoupePrincipale, AByeThatWouldMeetItselfIsNotPairedAndTheUserIsTold)
{
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    // Metz both plays a semi-final and holds a bye into that tie's slot.
    Fenetre->GetSaison()->GetChampionnatId(2)->AjouteMatchSuiv(2, Metz, 65535);
    Fenetre->SelectionneChampionnat(2, nullptr, true, false);
    ASSERT_TRUE(Fenetre->ExecuteCommande(13));
    auto* page = dynamic_cast<Tf_Resultats*>(Fenetre->GetPageCourante());
    ASSERT_NE(page, nullptr);

    Saisit(*page, 1, "0", "1");
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, "« Metz » serait opposée à elle-même au tour suivant après le match "
                                          "Brest - Metz : cette rencontre n'est pas créée.");
    EXPECT_EQ(Journee(2), (Paires{{Lens, Brest}}));
}

TEST_F(CoupePrincipale, TheFinalsDayPairsNobodyEvenWithADayRecordAfterIt)
{
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    TDonneesChampionnat& c = *Fenetre->GetSaison()->GetChampionnatId(2);
    // A day record after the final, belonging to no round of the cup.
    TTourCoupeJour apres;
    apres.nTour = 3, apres.NbMatch = 1, apres.TypeMatch = 1;
    c.AjouteTourCoupe(apres);
    c.SetNbJour(3);
    c.AjouteMatch(2, Paris, Metz, -1, 65535, 65535); // the third-place match
    c.NbJournee = 2;
    Fenetre->SelectionneChampionnat(2, nullptr, true, false);
    ASSERT_TRUE(Fenetre->ExecuteCommande(13));
    auto* page = dynamic_cast<Tf_Resultats*>(Fenetre->GetPageCourante());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->NbLignes(), 2);

    Saisit(*page, 0, "2", "1");
    Saisit(*page, 1, "0", "1");
    EXPECT_TRUE(Journee(3).empty());
    EXPECT_EQ(Journee(2), (Paires{{Lens, Brest}, {Paris, Metz}}));
}

TEST_F(CoupePrincipale, TheShootOutIsAskedOnceThoughTheEditLosesTheFocusToIt)
{
    Tf_Resultats* page = OuvreCoupe();
    ASSERT_NE(page, nullptr);
    TEditRond* edit = page->Ligne(1).Score[1];
    Dialogues.Repond([edit](QDialog& d) {
        // A window manager gives the dialog the focus: the edit is left again.
        QFocusEvent sortie(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(edit, &sortie);
        auto& p = static_cast<Tf_Penaltys&>(d);
        p.bc_Valider->Click(); // 0 - 0
        p.EditRond1->SetText("5");
        p.EditRond2->SetText("4");
        p.bc_Valider->Click();
    });
    Saisit(*page, 1, "1", "1");
    // The focus comes back to the edit and goes to another control.
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &sortie);

    EXPECT_EQ(Dialogues.TitresFormes, std::vector<std::string>{"Penalty"});
    ASSERT_EQ(Messages.Messages.size(), 1u) << "the level answer was refused with its reason";
    EXPECT_EQ(Messages.Messages[0].Texte,
              "Une séance de tirs au but ne peut pas finir sur une égalité : saisissez deux nombres différents.");
    EXPECT_EQ(page->Ligne(1).Info->text().toStdString(), "(5 - 4 aux tirs au but)");
    testsupport::RendPng(*page, "resultats_coupe_tirs_au_but");
    page->ValideSaisieEnCours();
    const TPenaltys* tirs = Coupe().CherchePenaltys(1, Brest, Metz);
    ASSERT_NE(tirs, nullptr);
    EXPECT_EQ(tirs->But1, 5);
    EXPECT_EQ(tirs->But2, 4);
    EXPECT_EQ(Journee(2), (Paires{{Lens, Brest}}));
}

// Brest 2 - 0 Metz typed 2 - 19 so that Metz go through, by each road that
// commits it (the tick asks nothing and waits until the box is left): the
// decision is written, and the box left afterwards touches nothing. With the
// final Lens - Brest played, no or Escape keeps the final and gives the row
// its score back, on the page and in the file; yes pairs Lens with Metz.
// Typed 2 - 2, the shoot-out form closed keeps 2 - 0.
TEST_F(CoupePrincipale, AScoreIsWrittenWithItsDecisionByEveryRoadAndAPlayedFinalGoesOnlyOnYes)
{
    const std::string archive = testsupport::ReadWholeFile(Fichier);
    constexpr int Affluence = 41000;
    enum : int { Tic = -1, Verification = -2, Completer = -3, AutreJour = -4 };
    struct TRoute {
        const char* Nom;
        int Route;
        uint16_t Reponse;
        bool FinaleJouee;
        bool CaretLaisse = true;
        bool TirsFermes = false;
    };
    constexpr uint16_t Oui = ReponseMessage::Oui, Non = ReponseMessage::Non, Echap = ReponseMessage::Annuler;
    for (const TRoute& r :
         {TRoute{"save", Commande::Enregistrer, Oui, false}, TRoute{"close, yes", Commande::Fermer, Oui, false},
          TRoute{"close, no", Commande::Fermer, Non, false}, TRoute{"quit, yes", Commande::Quitter, Oui, false},
          TRoute{"final, left by Tab, no", Commande::Enregistrer, Non, true, false},
          TRoute{"final, left by Tab, yes", Commande::Enregistrer, Oui, true, false},
          TRoute{"final, caret left, saved, no", Commande::Enregistrer, Non, true},
          TRoute{"final, tick, then Tab, escape", Tic, Echap, true},
          TRoute{"final, check, no", Verification, Non, true}, TRoute{"final, complete, no", Completer, Non, true},
          TRoute{"final, complete, yes", Completer, Oui, true}, TRoute{"final, another day, no", AutreJour, Non, true},
          TRoute{"final, another page, escape", Commande::ClassementGeneral, Echap, true},
          TRoute{"final, print, no", Commande::Imprimer, Non, true},
          TRoute{"final, HTML page, yes", Commande::ExportePageHtml, Oui, true},
          TRoute{"level, saved, shoot-out closed", Commande::Enregistrer, Oui, false, true, true},
          TRoute{"level, check, shoot-out closed", Verification, Oui, false, true, true},
          TRoute{"level, tick, then Tab, shoot-out closed", Tic, Oui, false, true, true}}) {
        SCOPED_TRACE(r.Nom);
        testsupport::WriteWholeFile(Fichier, archive);
        Messages.Messages.clear();
        QPointer<Tf_Resultats> page = OuvreCoupe(r.CaretLaisse);
        ASSERT_NE(page, nullptr);
        Dialogues.TitresFormes.clear(); // the opening choice of a window shown
        if (r.FinaleJouee) {
            TInfoComp* finale = Coupe().GetJournee(2)->GetMatchEquipes(Lens, Brest);
            ASSERT_NE(finale, nullptr);
            finale->SetScore(0, 2 | 0x8000);
            finale->SetScore(1, 1);
            finale->SetAffluence(Affluence);
            Coupe().GetButeursJournee(2)->Ajoute(std::make_unique<TDonneesEvt>(6, Lens, 20));
            Coupe().JourneeJouee = 2;
            CompteurModification = 1; // as the file holding the played final would be
        }
        if (r.FinaleJouee || r.Route == Commande::Fermer || r.Route == Commande::Quitter)
            Messages.Repond(r.Reponse);
        const char* metz = r.TirsFermes ? "2" : "19";
        if (r.CaretLaisse) {
            TapeEtReste(page->Ligne(1).Score[1], metz);
        } else {
            Saisit(*page, 1, "2", metz);
        }
        TImprimantePdf imprimante((Dossier / "journee.pdf").string());
        Dialogues.RepondFichier((Dossier / "journee.html").string());
        switch (r.Route) {
        case Tic:
            Fenetre->OnAutoSave();
            EXPECT_TRUE(Messages.Messages.empty() && Dialogues.TitresFormes.empty());
            EXPECT_TRUE(testsupport::ReadWholeFile(Fichier) == archive) << "nothing half typed is written";
            EXPECT_EQ(page->Ligne(1).Score[1]->Text(), metz);
            QTest::keyClick(page->Ligne(1).Score[1], Qt::Key_Tab);
            Fenetre->OnAutoSave();
            break;
        case Verification:
        case Completer:
            (r.Route == Verification ? page->b_Verification : page->b_Completer)->Click();
            break;
        case AutreJour:
            page->TrackBar1->setValue(2);
            break;
        default:
            Fenetre->ExecuteCommande(r.Route, -1);
        }
        if (r.Route != Tic && r.Route != Commande::Fermer && r.Route != Commande::Quitter)
            Fenetre->ExecuteCommande(Commande::Enregistrer);
        const bool garde = (r.FinaleJouee && r.Reponse != Oui) || r.TirsFermes;
        EXPECT_EQ(r.TirsFermes, Dialogues.TitresFormes.size() >= 1 && Dialogues.TitresFormes[0] == "Penalty");
        if (r.FinaleJouee) {
            ASSERT_FALSE(Messages.Messages.empty());
            EXPECT_EQ(Messages.Messages[0].Texte,
                      "Avec ce score, le calendrier perdrait Lens - Brest 2 - 1 et sa feuille "
                      "de match. Continuer ? Non garde le score précédent et le calendrier "
                      "tel qu'il est.");
        }
        if (garde && Fenetre->GetPageCourante() == page && page->Journee()->GetJournee() == 1) {
            EXPECT_EQ(page->Ligne(1).Score[0]->Text(), "2");
            EXPECT_EQ(page->Ligne(1).Score[1]->Text(), "0");
        }
        // The page's deferred destruction, after the season it showed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(CompteurModification, 0) << "nothing changed the season once it was written or given up";
        if (Fenetre->GetSaison() != nullptr) {
            EXPECT_TRUE(TTraiteurFichier::FichierAJour(Fichier, *Fenetre->GetSaison()))
                << "the season is what was written";
            EXPECT_EQ(testsupport::EcartsRelecture(*Fenetre->GetSaison()), "");
        }
        if (r.Route == Commande::Fermer && r.Reponse == Non) {
            EXPECT_TRUE(testsupport::ReadWholeFile(Fichier) == archive);
            continue;
        }
        const std::string premiere = testsupport::ReadWholeFile(Fichier);
        ASSERT_TRUE(Fenetre->OuvreFichier(Fichier));
        const TInfoComp* m = Coupe().GetJournee(1)->GetMatchEquipes(Brest, Metz);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetScore(0), garde ? (2 | 0x8000) : 2);
        EXPECT_EQ(m->GetScore(1), garde ? 0 : (19 | 0x8000));
        EXPECT_EQ(Journee(2), garde ? (Paires{{Lens, Brest}}) : (Paires{{Lens, Metz}}));
        if (r.FinaleJouee) {
            const TInfoComp* f = Coupe().GetJournee(2)->GetMatch(0);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->GetScore(0), garde ? (2 | 0x8000) : TInfoComp::Aucun);
            EXPECT_EQ(f->GetAffluence() == Affluence, garde);
        }
        CompteurModification = 1;
        Fenetre->ExecuteCommande(Commande::Enregistrer);
        EXPECT_TRUE(testsupport::ReadWholeFile(Fichier) == premiere) << "the file read back is written the same";
    }
}

// The semi-finals placed on their cleared day and entered once, the last score
// taken by "Compléter le calendrier": their winners meet in the final at once,
// in the season and the file read back. The losers put in the final are named.
TEST_F(CoupePrincipale, SemiFinalsPlacedAndEnteredOnceSendTheirWinnersToTheFinal)
{
    Tf_Resultats* page = OuvreCoupe(true);
    // Both days cleared and left: the season holds no semi-final.
    for (int jour : {1, 2}) {
        page->TrackBar1->setValue(jour);
        Messages.Repond(ReponseMessage::Oui);
        page->BoutonCopie1->Click();
    }
    page->TrackBar1->setValue(1);
    // Paris - Metz and Lens - Brest, from the list Brest, Lens, Metz, Paris.
    for (int i : {3, 2, 1, 0}) {
        page->l_Equipe->SetItemIndex(i);
        page->l_EquipeDblClick();
    }
    TapeEtReste(page->Ligne(0).Score[0], "2");
    TapeEtReste(page->Ligne(0).Score[1], "0");
    TapeEtReste(page->Ligne(1).Score[0], "1");
    TapeEtReste(page->Ligne(1).Score[1], "2");
    page->b_Completer->Click();
    EXPECT_EQ(Journee(2), (Paires{{Paris, Brest}}));
    Fenetre->ExecuteCommande(Commande::Enregistrer);
    EXPECT_EQ(testsupport::EcartsRelecture(*Fenetre->GetSaison()), "");
    page->TrackBar1->setValue(2);
    // Metz, then Lens, from the list Lens, Metz and then Lens, Paris.
    for (const auto& [i, cote] : {std::pair{1, 0}, {0, 1}}) {
        page->l_Equipe->SetItemIndex(i);
        page->CadreDragDrop(0, cote, page->l_Equipe);
    }
    std::vector<std::string> lignes;
    Dialogues.Repond([&lignes](QDialog& d) {
        for (const QLabel* l : static_cast<Tf_Validation&>(d).Lignes())
            lignes.push_back(l->text().toStdString());
    });
    page->b_Verification->Click();
    EXPECT_EQ(lignes, (std::vector<std::string>{"Metz - Lens : « Metz » a été éliminée au tour précédent.",
                                                "Metz - Lens : « Lens » a été éliminée au tour précédent."}));
}

// Saved, the season is its file: a team dropped on the list, a final paired again, a one-sided score, a sheet
// without score.
TEST_F(CoupePrincipale, WhatLeavesADayTakesItsSheetAndAMatchWithoutScoreHoldsNone)
{
    const std::string archive = testsupport::ReadWholeFile(Fichier);
    // The message shown (none but the save's when empty) and what the saved season holds.
    const std::tuple<const char*, std::function<void(Tf_Resultats&)>, std::function<bool()>> cas[] = {
        {"", [](Tf_Resultats& p) { p.l_EquipeDragDrop(p.Ligne(0).Cadre[1]); },
         [this] {
             return !Coupe().GetJournee(1)->GetMatchEquipes(Paris, Lens) && !Coupe().CherchePenaltys(1, Paris, Lens);
         }},
        {"Effacer toutes les rencontres",
         [this](Tf_Resultats& p) {
             Coupe().SetScoreMatch(2, 0, 0, 1 | 0x8000), Coupe().SetScoreMatch(2, 0, 1, 1);
             Coupe().AjoutePenaltys(2, Lens, Brest, 4, 2);
             p.TrackBar1->setValue(2);
             Messages.Repond(ReponseMessage::Oui);
             p.BoutonCopie1->Click();
             p.TrackBar1->setValue(1);
             Saisit(p, 1, "3", "0");
             p.TrackBar1->setValue(2);
             EXPECT_TRUE(p.Ligne(0).Info->text().isEmpty());
         },
         [this] { return Coupe().GetPenaltysJournee(2).empty(); }},
        {"Paris - Lens : un seul score est saisi (1) ; le match reste sans score.\nCette valeur n'est pas",
         [](Tf_Resultats& p) {
             Tape(p.Ligne(0).Score[0], "");
             p.ScoreExit(0, 0);
             EXPECT_TRUE(p.Ligne(0).Info->text().isEmpty() && p.Journee()->GetLigne(0)->Qualifie == 2);
             p.TrackBar1->setValue(2);
             EXPECT_EQ(p.Journee()->GetJournee(), 1) << "the day waits for the score";
         },
         nullptr},
        {"Ce match n'a pas encore de score : saisissez-le d'abord",
         [this](Tf_Resultats&) {
             auto* feuille = PageDe<Tf_Buteurs>(Commande::Buteurs, (2 << 8) + 1);
             QTest::keyClicks(feuille->AffichageScore, "12");
             feuille->l_EquipeDomicile->SetItemIndex(0);
             feuille->LB1DblClick(1);
             EXPECT_TRUE(feuille->AffichageScore->Nombre() == "0" && feuille->Carton(3, 0)->Text().empty());
         },
         nullptr},
    };
    for (const auto& [message, fait, garde] : cas) {
        SCOPED_TRACE(message);
        testsupport::WriteWholeFile(Fichier, archive);
        Messages.Messages.clear();
        fait(*OuvreCoupe());
        Fenetre->ExecuteCommande(Commande::Enregistrer);
        EXPECT_EQ(testsupport::EcartsRelecture(*Fenetre->GetSaison()), "");
        // The row's own message, none for a row that names none, the save's aside.
        std::erase_if(Messages.Messages, [](const auto& m) { return m.Texte == Traduit(253); });
        EXPECT_EQ(std::ranges::any_of(Messages.Messages, [&](const auto& m) { return m.Texte.starts_with(message); }),
                  *message != '\0');
        EXPECT_TRUE(!garde || garde());
    }
}

TEST_F(CoupePrincipale, ShowingTheCupsDaysLeavesTheDocumentUnmodified)
{
    Tf_Resultats* page = OuvreCoupe();
    ASSERT_NE(page, nullptr);
    page->TrackBar1->setValue(2);
    ASSERT_EQ(page->Ligne(0).Cadre[0]->Text(), "Lens");
    page->TrackBar1->setValue(1);
    ASSERT_TRUE(Fenetre->ExecuteCommande(40));
    EXPECT_EQ(CompteurModification, 0);
}

// The four-team league with day 2 played, its matches stored out of the
// standings' order, and shown at day 2.
class LiguePrincipale : public testsupport::FenetreSurArchive {
protected:
    std::unique_ptr<TSaisonFootball> SaisonArchivee() const override
    {
        auto saison = testsupport::CreeLigueQuatreEquipes();
        TDonneesChampionnat* c = saison->GetChampionnat(1);
        auto score = [c](int jour, int m, uint16_t s1, uint16_t s2) {
            c->GetMatch(jour, m)->SetScore(0, s1);
            c->GetMatch(jour, m)->SetScore(1, s2);
        };
        score(1, 1, 0, 1); // Arles 0 - 1 Brest
        score(1, 2, 2, 2); // Caen 2 - 2 Dijon
        score(2, 1, 0, 1); // Dijon 0 - 1 Arles; Brest - Caen not played
        c->NbJournee = 2;
        return saison;
    }
};

TEST_F(LiguePrincipale, OpeningTheResultsPageInStandingsOrderLeavesTheDocumentUnmodified)
{
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(CompteurModification, 0);
    ASSERT_TRUE(Fenetre->ExecuteCommande(13));
    auto* page = dynamic_cast<Tf_Resultats*>(Fenetre->GetPageCourante());
    ASSERT_NE(page, nullptr);
    // Brest lead the table: their match comes first.
    EXPECT_EQ(page->Ligne(0).Cadre[0]->Text(), "Brest");
    EXPECT_EQ(CompteurModification, 0);
    ASSERT_TRUE(Fenetre->ExecuteCommande(40));
    EXPECT_EQ(CompteurModification, 0);
}

} // namespace
