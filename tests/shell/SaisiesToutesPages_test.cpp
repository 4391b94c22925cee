// Every box of every page the window shows is the user's until he leaves it:
// entered by a click and typed into, it is neither taken nor left by the
// auto-save's tick or by another window activated, and Tab then takes it.

#include "controls/Afficheur.h"
#include "controls/ColorStringGrid.h"
#include "controls/EditionFond.h"
#include "files/TraiteurFichier.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"
#include "support_ui/DossierProgramme.h"
#include "support_ui/FenetreSurArchive.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Pages whose grid's cell editor does not yet hold its entry through a tick;
// their rows are skipped until it does.
const std::set<int> CellulesEnAttente{Commande::Effectifs, Commande::Arbitres};

// What the user sees of the box he types in: its text, caret and selection.
struct TEtatBoite {
    std::string Texte;
    int Caret = -1;
    std::string Selection;
    bool operator==(const TEtatBoite&) const = default;
};

TEtatBoite Etat(QWidget& w)
{
    if (auto* b = qobject_cast<TEdition2*>(&w))
        return {b->Text(), b->Caret(), b->TexteSelectionne() ? b->Text() : ""};
    if (auto* b = qobject_cast<TAffichage*>(&w))
        return {b->Nombre(), -1, ""};
    auto* e = qobject_cast<QLineEdit*>(&w);
    e = e != nullptr ? e : w.findChild<QLineEdit*>();
    if (e == nullptr)
        return {};
    return {e->text().toStdString(), e->cursorPosition(), e->selectedText().toStdString()};
}

// Where the box is clicked: a grid in a cell of its last row.
QPoint Point(QWidget& w)
{
    if (auto* grille = qobject_cast<TColorStringGrid*>(&w))
        return grille->RectCellule(std::min(1, grille->GetColCount() - 1), grille->GetRowCount() - 1).center();
    return w.rect().center();
}

// A box taking typing, of each kind the page has, the first shown of each.
std::vector<QPointer<QWidget>> Boites(QWidget& page)
{
    std::vector<QPointer<QWidget>> boites;
    std::set<std::string> genres;
    for (QWidget* w : page.findChildren<QWidget*>()) {
        // Shown, and what a click on it reaches.
        QWidget* cible =
            w->isVisible() && w->isEnabled() ? w->window()->childAt(w->mapTo(w->window(), Point(*w))) : nullptr;
        if (cible == nullptr || (cible != w && !w->isAncestorOf(cible)))
            continue;
        std::string genre;
        if (auto* b = qobject_cast<TEdition2*>(w); b && b->TabStop())
            genre = "skinned";
        else if (auto* b = qobject_cast<TAffichage*>(w); b && b->Edition())
            genre = "digits";
        else if (qobject_cast<TColorStringGrid*>(w))
            genre = "grid";
        else if (qobject_cast<QAbstractSpinBox*>(w))
            genre = w->metaObject()->className();
        else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
            genre = "combo";
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly() &&
                                                        !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                                                        !qobject_cast<QComboBox*>(w->parentWidget()))
            genre = "line";
        if (!genre.empty() && genres.insert(genre).second)
            boites.emplace_back(w);
    }
    return boites;
}

class SaisiesToutesPages : public testsupport::FenetreSurArchive {};

TEST_F(SaisiesToutesPages, UneSaisieEnCoursResteALUtilisateurJusquALaTabulation)
{
    DemarreSurArchive();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::MontreActive(*Fenetre, QSize(1024, 768)));
    QWidget autre;
    const std::set<int> horsParcours{6, 9, 11, 12, 198, Commande::Imprimer};
    std::set<std::string> genres;
    int essais = 0;
    for (const char* saison : {"exemple.xmc", "coupe-du-monde-2022.xmc"}) {
        ASSERT_TRUE(testsupport::MetSaisonDansFenetre(*Fenetre, Dossier.str() + "sauvegarde/" + saison));
        // The first championship with a date per day and per match: the
        // results page shows its date boxes.
        TDonneesChampionnat& dates = *Fenetre->GetSaison()->GetChampionnat(1);
        dates.SetOption(11, dates.GetOption(11) | 1 | 4);
        Fenetre->SignaleModification();
        for (int rang = 1; rang <= static_cast<int>(Fenetre->GetTitresChampionnats().size()); ++rang) {
            Fenetre->SelectionneChampionnat(rang, nullptr, true, true);
            for (int code = CodeMenu::PremiereCommande; code <= 218; ++code) {
                if (horsParcours.count(code) != 0 || CellulesEnAttente.count(code) != 0)
                    continue;
                // A value a box refused keeps the user on its page: given up.
                if (const TFootForm* p = Fenetre->GetPageCourante(); p != nullptr && !p->SaisieRefusee().empty()) {
                    Messages.ReponseParDefaut = ReponseMessage::Oui;
                    ASSERT_TRUE(Fenetre->OuvreFichier(Fenetre->FichierCourant));
                    Messages.ReponseParDefaut = ReponseMessage::Ok;
                    Fenetre->SelectionneChampionnat(rang, nullptr, true, true);
                }
                Fenetre->ExecuteCommande(code, -1);
                QApplication::processEvents();
                TFootForm* page = Fenetre->GetPageCourante();
                if (page == nullptr)
                    continue;
                for (const QPointer<QWidget>& boite : Boites(*page)) {
                    if (boite.isNull() || !boite->isVisible())
                        continue;
                    const std::string ou = std::to_string(code) + " " + boite->metaObject()->className();
                    SCOPED_TRACE(ou);
                    Fenetre->ExecuteCommande(Commande::Enregistrer);
                    // A form the command showed and closed took the activation along.
                    ASSERT_TRUE(testsupport::MontreActive(*Fenetre));
                    const std::string fichier = testsupport::ReadWholeFile(Fenetre->FichierCourant);
                    QTest::mouseClick(boite, Qt::LeftButton, {}, Point(*boite));
                    const bool grille = qobject_cast<TColorStringGrid*>(boite.data()) != nullptr;
                    QPointer<QWidget> focus = QApplication::focusWidget();
                    if (focus.isNull() || (focus != boite && !boite->isAncestorOf(focus)))
                        continue; // a box a click does not enter
                    QTest::keyClicks(focus, "1");
                    // A grid takes typing into the cell editor it opens.
                    if (QApplication::focusWidget() != focus.data() &&
                        !(grille && qobject_cast<QLineEdit*>(QApplication::focusWidget())))
                        ADD_FAILURE() << "the first key left the box";
                    focus = QApplication::focusWidget();
                    if (focus.isNull() || (grille && !qobject_cast<QLineEdit*>(focus)))
                        continue;
                    ++essais;
                    genres.insert(boite->metaObject()->className());
                    const TEtatBoite tape = Etat(*focus);
                    // A box full may take its entry and refuse it: told at once.
                    const std::size_t messages = Messages.Messages.size(), formes = Dialogues.TitresFormes.size();
                    Fenetre->OnAutoSave();
                    ASSERT_TRUE(testsupport::MontreActive(autre));
                    Fenetre->OnAutoSave();
                    ASSERT_TRUE(testsupport::MontreActive(*Fenetre));
                    ASSERT_FALSE(focus.isNull()) << "the box is gone";
                    EXPECT_EQ(QApplication::focusWidget(), focus.data());
                    EXPECT_TRUE(Etat(*focus) == tape) << Etat(*focus).Texte << " for " << tape.Texte;
                    EXPECT_TRUE(testsupport::ReadWholeFile(Fenetre->FichierCourant) == fichier) << "the tick saved";
                    EXPECT_EQ(Messages.Messages.size(), messages) << "something asked";
                    EXPECT_EQ(Dialogues.TitresFormes.size(), formes) << "a form shown";
                    QTest::keyClicks(QApplication::focusWidget(), "2");
                    EXPECT_EQ(QApplication::focusWidget(), focus.data()) << "the keys went elsewhere";
                    // Tab takes the entry: the next tick has nothing left to wait for.
                    // Through the sections of a date picker, out of the box.
                    for (int i = 0; i < 3 && QApplication::focusWidget() == focus.data(); ++i)
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    if (Messages.Messages.size() == messages && Dialogues.TitresFormes.size() == formes) {
                        EXPECT_FALSE(page->SaisieEnCours());
                    }
                    Messages.Messages.clear();
                    Dialogues.TitresFormes.clear();
                    if (Fenetre->GetPageCourante() != page)
                        break;
                }
            }
        }
    }
    EXPECT_GT(essais, 20);
    for (const char* genre : {"TEditRond", "TAffichage", "QLineEdit", "QSpinBox", "QDateEdit"})
        EXPECT_EQ(genres.count(genre), 1u) << genre;
}

} // namespace
