// Every page's boxes: an entry survives the auto-save tick and another window; Tab takes it into the season.

#include "controls/Afficheur.h"
#include "controls/ColorStringGrid.h"
#include "controls/EditionFond.h"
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
#include <tuple>

namespace {

// What the user sees of the box he types in: text, caret and selection.
std::tuple<std::string, int, std::string> Etat(QWidget& w)
{
    if (auto* b = qobject_cast<TEdition2*>(&w))
        return {b->Text(), b->Caret(), b->TexteSelectionne() ? b->Text() : ""};
    if (auto* b = qobject_cast<TAffichage*>(&w))
        return {b->Nombre(), -1, ""};
    auto* e = qobject_cast<QLineEdit*>(&w) ? qobject_cast<QLineEdit*>(&w) : w.findChild<QLineEdit*>();
    return {e->text().toStdString(), e->cursorPosition(), e->selectedText().toStdString()};
}

// Where a box is clicked: a grid in a cell of its last row.
QPoint Point(QWidget& w)
{
    auto* g = qobject_cast<TColorStringGrid*>(&w);
    return g ? g->RectCellule(std::min(1, g->GetColCount() - 1), g->GetRowCount() - 1).center() : w.rect().center();
}

// The first box of each kind taking typing that a click on the page reaches.
std::vector<QPointer<QWidget>> Boites(QWidget& page)
{
    std::vector<QPointer<QWidget>> boites;
    std::set<std::string> genres;
    for (QWidget* w : page.findChildren<QWidget*>()) {
        QWidget* cible =
            w->isVisible() && w->isEnabled() ? w->window()->childAt(w->mapTo(w->window(), Point(*w))) : nullptr;
        const auto* b = qobject_cast<TEdition2*>(w);
        const auto* a = qobject_cast<TAffichage*>(w);
        const auto* c = qobject_cast<QComboBox*>(w);
        const bool boite = (b && b->TabStop()) || (a && a->Edition()) || qobject_cast<TColorStringGrid*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w) || (c && c->isEditable()) ||
                           (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                            !qobject_cast<QComboBox*>(w->parentWidget()));
        if (boite && cible && (cible == w || w->isAncestorOf(cible)) &&
            genres.insert(w->metaObject()->className()).second)
            boites.emplace_back(w);
    }
    return boites;
}

class SaisiesToutesPages : public testsupport::FenetreSurArchive {};

TEST_F(SaisiesToutesPages, UneSaisieEnCoursResteALUtilisateurJusquALaTabulation)
{
    DemarreSurArchive();
    ASSERT_TRUE(testsupport::MontreActive(*Fenetre, QSize(1024, 768)));
    QWidget autre;
    const std::set<int> horsParcours{6, 9, 11, 12, 198, Commande::Imprimer};
    std::set<std::string> genres;
    for (const char* saison : {"exemple.xmc", "coupe-du-monde-2022.xmc"}) {
        ASSERT_TRUE(testsupport::MetSaisonDansFenetre(*Fenetre, Dossier.str() + "sauvegarde/" + saison));
        // Dates per day and per match: the results page shows their boxes.
        TDonneesChampionnat& dates = *Fenetre->GetSaison()->GetChampionnat(1);
        dates.SetOption(11, dates.GetOption(11) | 1 | 4);
        for (int rang = 1; rang <= static_cast<int>(Fenetre->GetTitresChampionnats().size()); ++rang) {
            Fenetre->SelectionneChampionnat(rang, nullptr, true, true);
            for (int code = CodeMenu::PremiereCommande; code <= 218; ++code) {
                if (horsParcours.count(code) != 0)
                    continue;
                // A value a box refused keeps the user on its page: given up.
                if (const TFootForm* p = Fenetre->GetPageCourante(); p && !p->SaisieRefusee().empty()) {
                    Messages.ReponseParDefaut = ReponseMessage::Oui;
                    ASSERT_TRUE(Fenetre->OuvreFichier(Fenetre->FichierCourant));
                    Messages.ReponseParDefaut = ReponseMessage::Ok;
                    Fenetre->SelectionneChampionnat(rang, nullptr, true, true);
                }
                Fenetre->ExecuteCommande(code, -1);
                TFootForm* page = Fenetre->GetPageCourante();
                for (const QPointer<QWidget>& boite : page ? Boites(*page) : std::vector<QPointer<QWidget>>{}) {
                    if (boite.isNull() || !boite->isVisible() || Fenetre->GetPageCourante() != page)
                        continue;
                    SCOPED_TRACE(std::to_string(code) + " " + boite->metaObject()->className());
                    Fenetre->ExecuteCommande(Commande::Enregistrer);
                    // A form shown and closed took the activation along.
                    ASSERT_TRUE(testsupport::MontreActive(*Fenetre));
                    const std::string fichier = testsupport::ReadWholeFile(Fenetre->FichierCourant);
                    QTest::mouseClick(boite, Qt::LeftButton, {}, Point(*boite));
                    QPointer<QWidget> focus = QApplication::focusWidget();
                    if (focus.isNull() || (focus != boite && !boite->isAncestorOf(focus)))
                        continue; // a grid only shown
                    QTest::keyClicks(focus, "1");
                    // A grid takes typing into the cell editor it opens.
                    const bool grille = qobject_cast<TColorStringGrid*>(boite.data()) != nullptr;
                    if (grille != (QApplication::focusWidget() != focus.data()) ||
                        (grille && !qobject_cast<QLineEdit*>(QApplication::focusWidget())))
                        continue;
                    focus = QApplication::focusWidget();
                    genres.insert(boite->metaObject()->className());
                    const auto tape = Etat(*focus);
                    // An entry the page holds as the user's, not a view's choice, nor one that waits for
                    // more: a sheet's minute for its player, a new grid row for its leave.
                    const bool minute = code == Commande::Buteurs && qobject_cast<TEditRond*>(boite.data());
                    const bool saisie = page->SaisieEnCours() && !minute && code != Commande::Effectifs;
                    // A box full may take its entry and refuse it: told at once.
                    const auto dits = [&] { return Messages.Messages.size() + Dialogues.TitresFormes.size(); };
                    const std::size_t avant = dits();
                    Fenetre->OnAutoSave();
                    ASSERT_TRUE(testsupport::MontreActive(autre));
                    Fenetre->OnAutoSave();
                    ASSERT_TRUE(testsupport::MontreActive(*Fenetre));
                    ASSERT_FALSE(focus.isNull()) << "the box is gone";
                    EXPECT_EQ(QApplication::focusWidget(), focus.data());
                    EXPECT_TRUE(Etat(*focus) == tape) << std::get<0>(Etat(*focus)) << " for " << std::get<0>(tape);
                    EXPECT_TRUE(testsupport::ReadWholeFile(Fenetre->FichierCourant) == fichier) << "the tick saved";
                    EXPECT_EQ(dits(), avant);
                    QTest::keyClicks(focus, "2");
                    // Tab, through the sections of a date picker, takes the entry.
                    for (int i = 0; i < 3 && QApplication::focusWidget() == focus.data(); ++i)
                        QTest::keyClick(focus, Qt::Key_Tab);
                    EXPECT_TRUE(dits() != avant || !page->SaisieEnCours());
                    // Taken into the season: the tick writes it, unless a word refused it.
                    Fenetre->OnAutoSave();
                    EXPECT_TRUE(!saisie || dits() != avant ||
                                testsupport::ReadWholeFile(Fenetre->FichierCourant) != fichier)
                        << "Tab left the entry out of the season";
                }
            }
        }
    }
    for (const char* genre : {"TEditRond", "TAffichage", "TColorStringGrid", "QLineEdit", "QSpinBox", "QDateEdit"})
        EXPECT_EQ(genres.count(genre), 1u) << genre;
}

} // namespace
