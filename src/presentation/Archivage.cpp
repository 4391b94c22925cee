/*
 * Builds the texts shown when a championship's season is archived: the names archives are listed
 * by, the points system, notes on what the archive cannot hold, the question before a season is
 * replaced, and the warning about a damaged archive. TexteArchivage gathers SystemePoints and
 * MatchsNonTenus into one message. RefuseEndommagee is the only routine here that shows a message
 * itself.
 */
#include "presentation/Archivage.h"

#include "base/ServiceMessage.h"
#include "base/oTraducteur.h"
#include "files/Stats.h"
#include "model/Championnat.h"
#include "model/SaisonFoot.h"
#include "presentation/Historique.h"

#include <algorithm>
#include <filesystem>

namespace Archivage {

namespace {

enum : int {
    TexteRemplacer = 3950,
    TexteSystemeAutre = 3951,
    TexteSysteme = 3952, // 3952 to 3954: systems 0 to 2
    TexteNonTenus = 3955,
    TexteEndommage = 3956,
    TextePersonnel = 3957,
    TexteBonus = 3958,
};

std::string Liste(const std::vector<std::string>& Lignes, const char* Separateur)
{
    std::string Texte;
    for (const std::string& Ligne : Lignes)
        Texte += (Texte.empty() && *Separateur != '\n' ? "" : Separateur) + Ligne;
    return Texte;
}

} // namespace

std::string NomChampionnat(const TDonneesChampionnat& Champ, const TSaison& Saison)
{
    std::string Nom = Saison.GetNomCompletChamp(Champ.CodeChamp);
    if (Nom.empty())
        Nom = Historique::NomDivision(Champ.GetCode(), nullptr);
    // A bare code names nothing: the archive then goes by its division or its file.
    return Nom == std::to_string(Champ.GetCode()) ? std::string() : Nom;
}

std::string NomArchive(const TStat& Archive, const TSaison* Saison)
{
    if (!Archive.GetNom().empty())
        return Archive.GetNom();
    const std::string Nom = Historique::NomDivision(Archive.GetId(), Saison);
    if (Nom != std::to_string(Archive.GetId()))
        return Nom;
    // With neither a kept name nor a division name, the text shows the Id less 1000 and the file's
    // name without its folder.
    return TraduitFmt(TextePersonnel,
                      {Archive.GetId() - 1000, std::filesystem::path(Archive.GetNomFichier()).filename().string()});
}

std::vector<std::string> NomsArchives(const TStats& Stats, const TSaison* Saison)
{
    std::vector<std::string> Noms;
    for (int i = 0; i < Stats.Count(); ++i)
        Noms.push_back(NomArchive(*Stats.GetStat(i), Saison));
    std::vector<std::string> Listes = Noms;
    // Every copy of a name that appears more than once gets its file name in brackets, so two
    // archives called alike read apart; unique names stay as they are.
    for (std::size_t i = 0; i < Noms.size(); ++i)
        if (std::count(Noms.begin(), Noms.end(), Noms[i]) > 1)
            Listes[i] +=
                " (" + std::filesystem::path(Stats.GetStat(static_cast<int>(i))->GetNomFichier()).filename().string() +
                ")";
    return Listes;
}

int SystemePoints(const TDonneesChampionnat& Champ, bool& Exact)
{
    const int Victoire = Champ.GetOption(4);
    // Exact only with no goal bonus, options 5 and 6 at 1 and 0, and option 4 at 3 or 2: the three
    // figures TexteArchivage prints as the rule.
    Exact =
        Champ.BonusBut <= 0 && Champ.GetOption(5) == 1 && Champ.GetOption(6) == 0 && (Victoire == 3 || Victoire == 2);
    // Otherwise the nearer of the two: a win worth less than 3 is counted 2.
    return Victoire < 3 ? 1 : 0;
}

std::string QuestionRemplacement(const TStat& Archive, const TSaisonStat& Ancienne, const TSaison* Saison)
{
    std::vector<std::string> Equipes;
    for (int i = 0; i < Ancienne.NbEquipes(); ++i)
        Equipes.push_back(Archive.NomEquipe(Ancienne.GetEquipe(i)));
    // GetAnnee() is counted from 1900, so 1900 is added for display.
    return TraduitFmt(TexteRemplacer, {NomArchive(Archive, Saison), Ancienne.GetAnnee() + 1900, Ancienne.GetN(),
                                       Liste(Equipes, ", "), Historique::NbResultats(Ancienne)});
}

std::vector<std::string> MatchsNonTenus(const TDonneesChampionnat& Champ, const TSaison& Saison)
{
    std::vector<std::string> Lignes;
    for (int Jour = 1; Jour <= Champ.GetNbJour(); ++Jour)
        for (int m = 0; m < Champ.GetNbMatchJournee(Jour); ++m) {
            // Each match takes four values starting at 4m+1: home team, home score, away team,
            // away score.
            const uint16_t Dom = Champ.GetValeurMatch(Jour, 4 * m + 1);
            const uint16_t Ext = Champ.GetValeurMatch(Jour, 4 * m + 3);
            const uint16_t B1 = Champ.GetValeurMatch(Jour, 4 * m + 2);
            const uint16_t B2 = Champ.GetValeurMatch(Jour, 4 * m + 4);
            // A match with either score at Aucun is unplayed and skipped.
            if (B1 == TInfoComp::Aucun || B2 == TInfoComp::Aucun)
                continue;
            const int Qualifie = Champ.GetQualifie(Jour, Dom, Ext);
            const bool Tirs = Champ.CherchePenaltys(Jour, Dom, Ext) || Champ.CherchePenaltys(Jour, Ext, Dom);
            // Listed when the score alone does not give the winner: a draw decided by a shoot-out
            // or with Qualifie other than 2; Qualifie 0 while the home side scored less; or
            // Qualifie 1 while it scored more. Examples are 1-1 after a shoot-out, or 2-1 with
            // Qualifie 1.
            const bool Decide =
                (B1 == B2 && (Tirs || Qualifie != 2)) || (Qualifie == 0 && B1 < B2) || (Qualifie == 1 && B1 > B2);
            if (Decide)
                Lignes.push_back(Saison.GetNomEquipe(Dom) + " - " + Saison.GetNomEquipe(Ext) + " " +
                                 std::to_string(B1) + "-" + std::to_string(B2));
        }
    return Lignes;
}

std::string TexteArchivage(const TStat& Archive, const TDonneesChampionnat& Champ, const TSaison& Saison)
{
    std::string Texte =
        TraduitFmt(3269, {Champ.GetOption(8) + 1900, NomArchive(Archive, &Saison), Archive.GetNomFichier()});
    bool Exact = true;
    const int Systeme = SystemePoints(Champ, Exact);
    if (!Exact) {
        // The rule is written as its three figures, such as 4-1-0, with the bonus text added when
        // goals earn a bonus, and is followed by the text TexteSysteme + Systeme for the system
        // used instead.
        std::string Regle = std::to_string(Champ.GetOption(4)) + "-" + std::to_string(Champ.GetOption(5)) + "-" +
                            std::to_string(Champ.GetOption(6));
        if (Champ.BonusBut > 0)
            Regle += TraduitFmt(TexteBonus, {});
        Texte += "\n\n" + TraduitFmt(TexteSystemeAutre, {Regle, Traduit(TexteSysteme + Systeme)});
    }
    if (const std::vector<std::string> Matchs = MatchsNonTenus(Champ, Saison); !Matchs.empty())
        Texte += "\n\n" + TraduitFmt(TexteNonTenus, {Liste(Matchs, "\n")});
    return Texte;
}

std::string TexteEndommagee(const std::string& Fichier)
{
    return TraduitFmt(TexteEndommage, {Fichier});
}

bool RefuseEndommagee(const TStats& Stats, const std::string& Dossier, int Code)
{
    const std::string Abimee = Stats.ArchiveEndommagee(Dossier, Code);
    // An empty path means there is no damaged archive, so archiving may go on.
    if (Abimee.empty())
        return false;
    MessageUtil(TexteEndommagee(Abimee), BoutonsMessage::Ok | BoutonsMessage::Avertissement);
    return true;
}

} // namespace Archivage
