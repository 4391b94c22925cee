/*
 * A list page of stadiums built on TPageListe with the Stades genre. It opens a stadium sheet,
 * gives an entry's country, and deletes a stadium after asking when matches or clubs still use it.
 * EnregistrePagesStades registers the page command, and adds the EffectifStade and ListeSalle
 * keywords once. Those keywords answer with a table of stadiums.
 */
#include "pages/fiches/w_Stades.h"

#include "base/ServiceMessage.h"
#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "model/ClubStade.h"
#include "model/SaisonFoot.h"
#include "pagebase/Commande.h"

using namespace ListesPersonnes;

namespace {
// The question before deleting a stadium still named: its head, the matches
// line, one line per club, its end.
constexpr int TexteStadeNomme = 3830, TexteStadeMatchs = 3831, TexteStadeClub = 3832, TexteStadeQuestion = 3833;
} // namespace

Tf_Stades::Tf_Stades(QWidget* parent) : TPageListe(TGenre::Stades, 460, parent) {}

bool Tf_Stades::OuvreFiche(int& Entree)
{
    // AucuneEntree opens the sheet with no stadium. Entree takes the stadium's code back only when
    // one was found.
    TStade* stade = Entree == AucuneEntree ? nullptr : Saison->Stades().ChercheCode(Entree);
    bool change = false;
    OuvreFicheStade(*Saison, stade, &change);
    if (stade)
        Entree = stade->Code;
    return change;
}

int Tf_Stades::PaysEntree(int Entree) const
{
    const TStade* stade = Saison->Stades().ChercheCode(Entree);
    // An unknown code falls back to the page's country FPays.
    return stade ? stade->CodePays : FPays;
}

bool Tf_Stades::SupprimeEntree(int Entree)
{
    const TStade* stade = Saison->Stades().ChercheCode(Entree);
    if (!stade)
        return false;
    // Matches and club records lose the stadium with it: the user says so first.
    if (const TUsageStade usage = UsageStade(*Saison, stade); usage.Utilise()) {
        std::string question = TraduitFmt(TexteStadeNomme, {stade->NomStade});
        if (usage.Matchs > 0)
            question += "\n" + TraduitFmt(TexteStadeMatchs, {usage.Matchs});
        for (const std::string& club : usage.Clubs)
            question += "\n" + TraduitFmt(TexteStadeClub, {club});
        question += "\n" + Traduit(TexteStadeQuestion);
        if (MessageUtil(question, BoutonsMessage::Oui | BoutonsMessage::Non) != ReponseMessage::Oui)
            return false;
    }
    SupprimeStade(*Saison, stade);
    return true;
}

void Tf_Stades::ExecuteFonction(const std::string& Nom, const TLignesParam& Params, std::string& Resultat,
                                const std::string& Args, TSaison* Saison)
{
    // Nothing is answered when MotDeLaPage declines the keyword.
    if (!MotDeLaPage({"effectifstade", "listesalle"}, Nom, Params, Resultat, Args, Saison))
        return;
    Resultat = Saison ? TableMotCle(TGenre::Stades, Params, *Saison) : std::string();
}

void EnregistrePagesStades()
{
    EnregistrePage<Tf_Stades>({Commande::Stades}, [](Tf_Stades& Page, TPrincipale& Principale, int) {
        Page.Saison = Principale.GetSaison();
        Page.Initialise(TousLesPays);
    });
    // The static initializer adds the keywords only on the first call.
    static const bool MotCle = [] {
        GestionFonction().Ajoute<Tf_Stades>("EffectifStade", CodeFonction::Listes);
        GestionFonction().Ajoute<Tf_Stades>("ListeSalle", CodeFonction::Listes);
        return true;
    }();
    (void)MotCle;
}
