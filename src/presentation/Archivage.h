#pragma once

// What archiving a championship's season into its division's archive of past
// seasons must tell or ask, without a widget: the name an archive goes by,
// the points system the archive keeps for the championship's rule, the
// question before an archived season is replaced and the matches whose
// winner the archive cannot hold.

#include <string>
#include <vector>

class TDonneesChampionnat;
class TSaison;
class TSaisonStat;
class TStat;
class TStats;

namespace Archivage {

// The name the championship's archive keeps: its name in the season, else
// its catalogue division's; empty when it has neither.
std::string NomChampionnat(const TDonneesChampionnat& Champ, const TSaison& Saison);

// The name an archive is listed by: the one it keeps, else its division's
// (Historique::NomDivision), else that of a personal championship and its
// file, so that two archives never read alike.
std::string NomArchive(const TStat& Archive, const TSaison* Saison);
// Every archive of the collection by its name, in collection order; names
// that would read alike get their file added.
std::vector<std::string> NomsArchives(const TStats& Stats, const TSaison* Saison);

// The archive's points system for the championship's rule: 0 for 3-1-0, 1
// for 2-1-0. Exact is false for any other rule (bonuses included): the
// archive then counts with the system returned.
int SystemePoints(const TDonneesChampionnat& Champ, bool& Exact);

// The question before the archived season of the same year is replaced:
// the archive, the year, its teams and how many results it holds.
std::string QuestionRemplacement(const TStat& Archive, const TSaisonStat& Ancienne, const TSaison* Saison);

// The played matches whose winner is not their score's (a shoot-out, the
// legs of a tie), one line each: the archive keeps only the score.
std::vector<std::string> MatchsNonTenus(const TDonneesChampionnat& Champ, const TSaison& Saison);

// What the user is told once the season is archived: where it went, with
// what the archive does not hold as the championship has it.
std::string TexteArchivage(const TStat& Archive, const TDonneesChampionnat& Champ, const TSaison& Saison);

// Why no archive is written beside a damaged one.
std::string TexteEndommagee(const std::string& Fichier);
// True, the user told why, when the archive of Code in Dossier lies damaged:
// a second one beside it would hide it, so the user repairs it first.
bool RefuseEndommagee(const TStats& Stats, const std::string& Dossier, int Code);

} // namespace Archivage
