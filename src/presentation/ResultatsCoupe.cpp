#include "presentation/ResultatsCoupe.h"

#include "base/ServiceMessage.h"
#include "base/oTraducteur.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "presentation/ResultatsJournee.h"

namespace {

constexpr uint16_t Aucun = TInfoComp::Aucun;
constexpr uint16_t ButsSeuls = 0x7FFF; // a stored score without its qualified flag
constexpr int TexteRetraitsJoues = 3760;
constexpr int TexteMatchScore = 3761;
constexpr int TexteMatchSansScore = 3762;
constexpr int TexteAvecFeuille = 3763;

// "Home - Away 3 - 3", with its sheet named when it holds anything; empty for
// a match neither played nor filled in, which goes unsaid.
std::string TexteMatchJoue(const TSaison& saison, const TDonneesChampionnat& c, const DecisionCoupe::TMatchRetire& r)
{
    const TInfoComp& m = *r.Match;
    const bool feuille = FeuilleRemplie(c, r.Jour, m);
    if (!feuille && m.GetScore(0) == Aucun && m.GetScore(1) == Aucun)
        return {};
    const std::string dom = saison.GetNomEquipe(m.GetEquipe(0)), ext = saison.GetNomEquipe(m.GetEquipe(1));
    const std::string texte =
        m.Joue() ? TraduitFmt(TexteMatchScore, {dom, ext, m.GetScore(0) & ButsSeuls, m.GetScore(1) & ButsSeuls})
                 : TraduitFmt(TexteMatchSansScore, {dom, ext});
    return feuille ? TraduitFmt(TexteAvecFeuille, {texte}) : texte;
}

// A played match goes only when the user says so.
bool RetraitsAcceptes(const TSaison& saison, const TDonneesChampionnat& c,
                      const std::vector<DecisionCoupe::TMatchRetire>& retraits)
{
    std::string liste;
    for (const DecisionCoupe::TMatchRetire& r : retraits)
        if (std::string texte = TexteMatchJoue(saison, c, r); !texte.empty())
            liste += (liste.empty() ? "" : ", ") + texte;
    return liste.empty() || MessageUtil(TraduitFmt(TexteRetraitsJoues, {liste}),
                                        BoutonsMessage::Oui | BoutonsMessage::Non) == ReponseMessage::Oui;
}

// The row given back as the calendar stands for it: the score last decided
// on the page for this very pairing, with the side and shoot-out that decision
// left; for a pairing the decision has not run for, what the season holds of
// it (nothing when it holds no such match). A refused entry goes back to it,
// so that the row, the calendar and what the next save writes agree.
void RendLigne(TResultatsJournee& page, int ligne, TLigneResultat& r)
{
    if (r.ScoreDecide && r.EquipesDecidees == r.Equipe) {
        r.Score = *r.ScoreDecide;
        return;
    }
    const TDonneesChampionnat& c = *page.GetChampionnat();
    const int id0 = page.IdEquipe(r.Equipe[0]), id1 = page.IdEquipe(r.Equipe[1]);
    const TInfoCompJour* j = c.GetJournee(page.GetJournee());
    const TInfoComp* m = j && id0 >= 0 && id1 >= 0 ? j->GetMatchEquipes(id0, id1) : nullptr;
    for (int cote = 0; cote < 2; ++cote) {
        const uint16_t s = m ? m->GetScore(cote) : Aucun;
        r.Score[cote] = s == Aucun ? std::string() : std::to_string(s & ButsSeuls);
    }
    page.DecisionSelonSaison(ligne);
    r.ScoreDecide = r.Score;
    r.EquipesDecidees = r.Equipe;
}

} // namespace

bool DecideScoreCoupe(const TSaison& saison, TDonneesChampionnat& c, int ligne, DecisionCoupe::TLigneCoupe& l,
                      const DecisionCoupe::TDemandeTirsAuBut& demande,
                      const DecisionCoupe::TQualifieLigne& qualifieLigne, bool& calendrier)
{
    bool refuse = false;
    auto confirme = [&](const std::vector<DecisionCoupe::TMatchRetire>& retraits) {
        refuse = !RetraitsAcceptes(saison, c, retraits);
        return !refuse;
    };
    calendrier = DecisionCoupe::ScoreExit(c, saison, ligne, l, demande, qualifieLigne, confirme);
    return !refuse && !l.TirsAbandonnes;
}

bool SortieScoreCoupe(TResultatsJournee& page, int ligne, const DecisionCoupe::TDemandeTirsAuBut& demande)
{
    TDonneesChampionnat* c = page.GetChampionnat();
    TLigneResultat* r = page.GetLigne(ligne);
    if (!c || !r || !page.GetSaison() || !c->EstCoupe() || c->NbJournee != page.GetJournee())
        return false;
    // The shoot-out question takes the focus from the edit, and a window
    // manager may hand it back and take it again: none of that is a new score.
    if (r->ScoreDecide == r->Score && r->EquipesDecidees == r->Equipe)
        return false;
    const TLigneResultat avant = *r;
    r->ScoreDecide = r->Score;
    r->EquipesDecidees = r->Equipe;
    // A score erased decides nothing: the row marks no qualifier and no
    // shoot-out, as the season holds the match unplayed.
    if (r->Score[0].empty() || r->Score[1].empty()) {
        const bool efface = r->Qualifie != 2 || r->TirsAuBut != 0;
        r->Qualifie = 2;
        r->SetTirsAuBut(0, 0);
        if (efface) {
            page.MarqueModifiee();
            if (page.SurAffichage)
                page.SurAffichage();
        }
        return efface;
    }
    DecisionCoupe::TLigneCoupe l;
    l.Equipe1 = r->Equipe[0], l.Equipe2 = r->Equipe[1];
    l.Score1 = r->Score[0], l.Score2 = r->Score[1];
    l.TirsAuBut = static_cast<int>(r->TirsAuBut);
    l.Info = r->Info;
    l.Qualifie = r->Qualifie;
    auto qualifieLigne = [&page](int i) {
        const TLigneResultat* autre = page.GetLigne(i);
        return autre && autre->Qualifie < 2 ? page.IdEquipe(autre->Equipe[autre->Qualifie]) : -1;
    };
    bool calendrier = false;
    if (!DecideScoreCoupe(*page.GetSaison(), *c, ligne, l, demande, qualifieLigne, calendrier)) {
        // Nothing of the decision: the row shows what it stood for before.
        r->ScoreDecide = avant.ScoreDecide;
        r->EquipesDecidees = avant.EquipesDecidees;
        RendLigne(page, ligne, *r);
        if (page.SurAffichage)
            page.SurAffichage();
        return true;
    }
    const bool ligneChangee =
        l.TirsAuBut != static_cast<int>(r->TirsAuBut) || l.Info != r->Info || l.Qualifie != r->Qualifie;
    r->TirsAuBut = static_cast<uint32_t>(l.TirsAuBut);
    r->Info = l.Info;
    r->Qualifie = static_cast<uint8_t>(l.Qualifie);
    if (ligneChangee)
        page.MarqueModifiee();
    if (calendrier && page.OnModification)
        page.OnModification();
    if ((ligneChangee || calendrier) && page.SurAffichage)
        page.SurAffichage();
    return ligneChangee || calendrier;
}

bool CompleterResultats(TResultatsJournee& page, bool automatique)
{
    TDonneesChampionnat* c = page.GetChampionnat();
    if (!c)
        return false;
    ControleCalendrier::TActionsCompletion actions;
    actions.Enregistre = [&page] { page.EnregistrerJournee(); };
    actions.ChangeJournee = [&page](int jour) { page.ChangeJournee(jour); };
    actions.Modifie = [&page] {
        if (page.OnModification)
            page.OnModification();
    };
    actions.RechargeJournee = [&page] { page.AfficherJournee(true); };
    return ControleCalendrier::CompleterCalendrier(*c, !automatique, actions);
}

ControleCalendrier::TVerification VerifierResultats(TResultatsJournee& page)
{
    page.EnregistrerJournee();
    TDonneesChampionnat* c = page.GetChampionnat();
    if (!c || !page.GetSaison())
        return {};
    return ControleCalendrier::VerifieJournee(*c, *page.GetSaison(), c->NbJournee);
}

void BrancheResultatsCoupe(TResultatsJournee& page, TServicesResultats services)
{
    page.SurSortieScore = [&page, demande = services.DemandeTirsAuBut](int ligne, int) {
        SortieScoreCoupe(page, ligne, demande);
    };
    page.SurCompletion = [&page](bool automatique) { CompleterResultats(page, automatique); };
    page.SurVerification = [&page, services] {
        const ControleCalendrier::TVerification v = VerifierResultats(page);
        if (services.AfficheVerification)
            services.AfficheVerification(v);
        if (services.ApresVerification)
            services.ApresVerification();
    };
}
