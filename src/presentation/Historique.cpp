/*
 * Fills grid models for the history page of a division's archive of past seasons, and reads typed
 * scores back into a season. Each fill function sizes the grid, writes the fixed title row through
 * Titre and the body through Cellule or SetCellule, then sets the control size and shows the grid;
 * a null season hides the grid instead. The entry grid gives each away team two adjacent columns,
 * 2j+1 for home goals and 2j+2 for away goals. RemplitSaisie writes that layout, TSaisie moves the
 * cursor over it and EnregistreSaisie reads it back. Archived years are stored counted from 1900
 * and are shown with 1900 added.
 */
#include "presentation/Historique.h"

#include "base/Texte.h"
#include "base/oTraducteur.h"
#include "files/Image.h"
#include "files/Stats.h"
#include "model/Championnat.h"
#include "model/LectureParametre.h"
#include "model/SaisonFoot.h"
#include "presentation/ModeleGrille.h"

#include <algorithm>
#include <charconv>

namespace Historique {

namespace {

constexpr TColor Blanc = 0xFFFFFF;
constexpr TColor Noir = 0;
constexpr TColor FondTitre = 0xDFCF20;
constexpr uint8_t Gauche = 0;
constexpr uint8_t Centre = 1;
constexpr uint8_t Milieu = 1;
// The score byte that marks a match as not played. LitScore turns every unreadable entry into it,
// and Joue treats a side holding it as no result.
constexpr uint8_t NonJoue = TSaisonStat::NonJoue;

enum : int {
    TexteEquipe = 66,
    TexteScore = 223,
    TexteNul = 230,
    TexteSaison = 350,
    TexteVainqueur = 351,
    TexteVictoires = 352,
    TexteNuls = 353,
    TexteAucune = 355,
    TexteLigneSaison = 356,
    // RemplitClassement reads eight consecutive ids from this one, one for each of columns 2 to 9.
    TextePoints = 40, // 40 to 47: points ... matches played
    TexteButsMarques = 48,
    TexteButsEncaisses = 49,
    TexteContenu = 3970,
};

// Maps the team's position in the season to the archive's team number before looking up the name.
std::string NomEquipe(const TStat& Archive, const TSaisonStat& Saison, int i)
{
    return Archive.NomEquipe(Saison.GetEquipe(i));
}

// A team's column heading: the same in the results table and the entry grid.
std::string TitreEquipe(const TStat& Archive, const TSaisonStat& Saison, int j)
{
    // The name is cut by PremiersCaracteres to 3 and followed by a dot, so a narrow column heading
    // stays short.
    return PremiersCaracteres(NomEquipe(Archive, Saison, j), 3) + ".";
}

void Titre(TModeleGrille& Grille, int Col, const std::string& Texte, uint8_t Alignement = Centre)
{
    // Row 0 is the title row, and every heading gets the title background with black ink.
    Grille.SetCellule(Col, 0, nullptr, false, FondTitre, Noir, Milieu, Alignement, Texte);
}

void Cellule(TModeleGrille& Grille, int Col, int Row, const std::string& Texte, uint8_t Alignement = Centre)
{
    // Starts from black on white and lets CouleurLigneSelection pick the row's colours, so all
    // body rows share one colouring rule.
    TColor Fond = Blanc;
    TColor Encre = Noir;
    CouleurLigneSelection(Row, Fond, Encre, false);
    Grille.SetCellule(Col, Row, nullptr, false, Fond, Encre, Milieu, Alignement, Texte);
}

bool Joue(uint8_t A, uint8_t B)
{
    // A result counts only when both scores were entered; a match with only one side typed is
    // still not played.
    return A != NonJoue && B != NonJoue;
}

// A typed score: 0 to 254, anything else not played.
uint8_t LitScore(const std::string& Texte)
{
    const std::string T = Trim(Texte);
    int Valeur = -1;
    const auto [Fin, Erreur] = std::from_chars(T.data(), T.data() + T.size(), Valeur);
    // The whole trimmed text must be one integer: from_chars must consume every character, so "3a"
    // fails, and a leading "+" is rejected. For example, " 12 " gives 12, while "-1" or any value
    // at or above NonJoue gives NonJoue.
    if (T.empty() || Erreur != std::errc() || Fin != T.data() + T.size() || Valeur < 0 || Valeur >= NonJoue)
        return NonJoue;
    return static_cast<uint8_t>(Valeur);
}

} // namespace

std::string NomDivision(int Id, const TSaison* Saison)
{
    if (Saison != nullptr) {
        // Id is a championship code, so it is turned into the season's championship number before
        // the lookup. A championship whose full name is empty falls through to the catalogue.
        if (const TDonneesChampionnat* Champ = Saison->GetChampionnat(Saison->GetNumChampionnatCode(Id))) {
            std::string Nom = Saison->GetNomCompletChamp(Champ->CodeChamp);
            if (!Nom.empty())
                return Nom;
        }
    }
    // LectureParam may give null; in that case, as with an empty catalogue name, the code itself
    // is shown. For example, Id 12 gives "12".
    const TLectureParam* Catalogue = LectureParam();
    const std::string Nom = Catalogue != nullptr ? Catalogue->GetNomComplet(Id) : std::string();
    return Nom.empty() ? std::to_string(Id) : Nom;
}

std::string TexteArchive(const TStat& Archive, int Annee, const TSaison* Saison)
{
    constexpr int TexteArchivee = 3269;
    // The stored year gets 1900 added, so 98 shows as 1998. The year, division name and file name
    // fill the translated message's placeholders in that order.
    return TraduitFmt(TexteArchivee, {Annee + 1900, NomDivision(Archive.GetId(), Saison), Archive.GetNomFichier()});
}

std::vector<std::string> ListeSaisons(const TStat& Archive)
{
    std::vector<std::string> Lignes;
    // One line per season, in the archive's own index order, each giving the stored year plus 1900
    // and the team count.
    for (int i = 0; i < Archive.NbSaisons(); ++i) {
        const TSaisonStat* S = Archive.GetSaison(i);
        Lignes.push_back(TraduitFmt(TexteLigneSaison, {S->GetAnnee() + 1900, S->NbEquipes()}));
    }
    return Lignes;
}

int NbResultats(const TSaisonStat& Saison)
{
    int Nombre = 0;
    // Scans the full GetN by GetN square and skips the diagonal. A pair counts once per direction,
    // so 4 teams give at most 12 results.
    for (int i = 0; i < Saison.GetN(); ++i)
        for (int j = 0; j < Saison.GetN(); ++j) {
            uint8_t A = NonJoue;
            uint8_t B = NonJoue;
            Saison.GetScore(i, j, A, B);
            Nombre += i != j && Joue(A, B) ? 1 : 0;
        }
    return Nombre;
}

std::string TexteContenuSaison(const TSaisonStat& Saison)
{
    // The results are counted by a full scan of the season on each call.
    return TraduitFmt(TexteContenu, {Saison.GetAnnee() + 1900, Saison.NbEquipes(), NbResultats(Saison)});
}

TSaisonStat* SaisonDeLAnnee(const TStat& Archive, int Annee)
{
    // Compares the stored year, which counts from 1900, so the caller passes 98 rather than 1998.
    // The first season of that year in index order is returned.
    for (int i = 0; i < Archive.NbSaisons(); ++i)
        if (Archive.GetSaison(i)->GetAnnee() == Annee)
            return Archive.GetSaison(i);
    return nullptr;
}

TBilan Confrontations(const TStat& Archive, const TCritere& Critere, TModeleGrille& Grille)
{
    TBilan Bilan;
    const std::string NomDomicile = Archive.NomEquipe(Critere.Domicile);
    const std::string NomExterieur = Archive.NomEquipe(Critere.Exterieur);
    // Three fixed columns, one title row and one body row. Rows are added as meetings are listed.
    // Row 1 is cleared because it survives a previous search, while later rows are dropped by the
    // row count.
    Grille.SetColCount(3);
    Grille.SetRowCount(2);
    Grille.SetFixedRows(1);
    Grille.SetLargeurColonne(0, 50);
    Grille.SetLargeurColonne(1, 140);
    Grille.SetLargeurColonne(2, 60);
    Titre(Grille, 0, Traduit(TexteSaison));
    Titre(Grille, 1, Traduit(TexteVainqueur));
    Titre(Grille, 2, Traduit(TexteScore));
    Grille.VideLigne(1);

    // One listed meeting: Buts1 are the goals of the home team of the search.
    const auto Liste = [&](int Annee, int Buts1, int Buts2, const std::string& Score) {
        // Meetings fill rows from 1 upward. The grid grows by one row only when the next row lies
        // past its end, so the first meeting reuses row 1.
        const int Ligne = Bilan.Lignes + 1;
        if (Ligne >= Grille.GetRowCount())
            Grille.SetRowCount(Ligne + 1);
        std::string Vainqueur;
        // The winner is judged from the searched home team's side: more goals in Buts1 count a
        // victory, more in Buts2 a defeat, and equal goals a draw.
        if (Buts1 > Buts2) {
            Vainqueur = NomDomicile;
            ++Bilan.Victoires;
        } else if (Buts2 > Buts1) {
            Vainqueur = NomExterieur;
            ++Bilan.Defaites;
        } else {
            Vainqueur = Traduit(TexteNul);
            ++Bilan.Nuls;
        }
        Cellule(Grille, 0, Ligne, std::to_string(Annee));
        Cellule(Grille, 1, Ligne, Vainqueur);
        Cellule(Grille, 2, Ligne, Score);
        ++Bilan.Lignes;
    };

    for (int i = 0; i < Archive.NbSaisons(); ++i) {
        const TSaisonStat* Saison = Archive.GetSaison(i);
        const int Annee = Saison->GetAnnee() + 1900;
        // Archived years count from 1900: a season's age is measured from its real year.
        const bool Utilisee =
            Critere.ParAnnees ? Critere.AnneeCourante - Annee <= Critere.Limite : Bilan.Rencontres < Critere.Limite;
        // With ParAnnees, a season is used when its real year lies within Limite of AnneeCourante;
        // for example, 2024 with a limit of 10 keeps 2014 onward. Otherwise seasons are taken
        // until Limite of them have listed a meeting, and a season without a meeting does not use
        // up the limit.
        if (!Utilisee)
            continue;
        // Avant makes a season count once toward Rencontres, even when both legs were listed.
        const int Avant = Bilan.Lignes;
        uint8_t A = NonJoue;
        uint8_t B = NonJoue;
        // Takes archive team numbers, and A receives the goals of the first named team.
        Saison->GetScoreEquipes(Critere.Domicile, Critere.Exterieur, A, B);
        if (Joue(A, B))
            Liste(Annee, A, B, std::to_string(A) + "-" + std::to_string(B));
        // The return match is looked up whether or not the first leg was played.
        if (Critere.Retour) {
            // In the return match the searched away team plays at home, so the goals are swapped
            // before Liste. A 2-1 home win by Exterieur is therefore listed as 1-2 and counted as
            // a defeat.
            Saison->GetScoreEquipes(Critere.Exterieur, Critere.Domicile, A, B);
            if (Joue(A, B))
                Liste(Annee, B, A, std::to_string(B) + "-" + std::to_string(A));
        }
        if (Bilan.Lignes > Avant)
            ++Bilan.Rencontres;
    }
    // When there is no meeting, the empty row 1 carries the none-found text in the winner column.
    if (Bilan.Lignes == 0)
        Cellule(Grille, 1, 1, Traduit(TexteAucune));
    Bilan.TexteVictoires = TraduitFmt(TexteVictoires, {Bilan.Victoires, NomDomicile});
    Bilan.TexteNuls = TraduitFmt(TexteNuls, {Bilan.Nuls});
    // Defeats are the away team's victories, so this line reuses the victories text with the away
    // team's name.
    Bilan.TexteDefaites = TraduitFmt(TexteVictoires, {Bilan.Defaites, NomExterieur});
    // The height is 21 per row, title row included.
    Grille.SetTailleControle(252, 21 * Grille.GetRowCount());
    Grille.SetVisible(true);
    return Bilan;
}

void RemplitTableau(const TStat& Archive, const TSaisonStat* Saison, TModeleGrille& Grille)
{
    if (Saison == nullptr) {
        Grille.SetVisible(false);
        return;
    }
    // Row 0 and column 0 are fixed: full names run down the left and abbreviated names across.
    // Cell (j+1, i+1) is team i at home against team j.
    const int N = Saison->NbEquipes();
    Grille.SetColCount(N + 1);
    Grille.SetRowCount(N + 1);
    Grille.SetFixedRows(1);
    Grille.SetFixedCols(1);
    Grille.SetLargeurColonne(0, 90);
    Titre(Grille, 0, "");
    for (int j = 0; j < N; ++j) {
        Grille.SetLargeurColonne(j + 1, 30);
        Titre(Grille, j + 1, TitreEquipe(Archive, *Saison, j));
    }
    for (int i = 0; i < N; ++i) {
        Grille.SetCellule(0, i + 1, nullptr, false, Blanc, Noir, Milieu, Gauche, NomEquipe(Archive, *Saison, i));
        for (int j = 0; j < N; ++j) {
            if (i == j) {
                // A team against itself is drawn black on black with no text.
                Grille.SetCellule(j + 1, i + 1, nullptr, false, Noir, Noir, Milieu, Centre, "");
                continue;
            }
            uint8_t A = NonJoue;
            uint8_t B = NonJoue;
            Saison->GetScore(i, j, A, B);
            // A played match shows as "2 - 1" with the home goals first; anything else shows a
            // dash.
            Grille.SetCellule(j + 1, i + 1, nullptr, false, Blanc, Noir, Milieu, Centre,
                              Joue(A, B) ? std::to_string(A) + " - " + std::to_string(B) : "-");
        }
    }
    // The width is 31 per team column plus 90 for the names column, and the height is 21 per row
    // plus 24. For example, 20 teams give 710 by 444.
    Grille.SetTailleControle(31 * N + 90, 21 * N + 24);
    Grille.SetVisible(true);
}

void RemplitClassement(const TStat& Archive, const TSaisonStat* Saison, int Genre, TModeleGrille& Grille)
{
    if (Saison == nullptr) {
        Grille.SetVisible(false);
        return;
    }
    // The grid stays hidden while it is rebuilt and is shown again at the end.
    Grille.SetVisible(false);
    std::vector<TLigneClassementStat> Table;
    std::vector<TLigneOrdreStat> Ordre;
    // Table is indexed by team and Ordre is the ranking order. Each Ordre entry's [0] indexes
    // Table, and the goals kinds read their figure from [1].
    Saison->CalculeClassement(Genre, Table, Ordre);
    const int N = static_cast<int>(Ordre.size());
    // The general, home and away kinds get the ten-column table. Any other kind gets position,
    // team and one figure.
    const bool Complet = Genre == General || Genre == Domicile || Genre == Exterieur;
    Grille.SetColCount(Complet ? 10 : 3);
    Grille.SetRowCount(N + 1);
    Grille.SetFixedRows(1);
    // Horizontal lines are turned off for the standings.
    Grille.SetOptions(Grille.GetOptions() & ~goHorzLine);
    Grille.SetLargeurColonne(0, 24);
    Grille.SetLargeurColonne(1, 120);
    Titre(Grille, 0, "");
    Titre(Grille, 1, Traduit(TexteEquipe), Gauche);
    if (Complet) {
        for (int c = 2; c < 10; ++c) {
            Grille.SetLargeurColonne(c, 30);
            Titre(Grille, c, Traduit(TextePoints + c - 2));
        }
        for (int r = 0; r < N; ++r) {
            const int Equipe = Ordre[static_cast<size_t>(r)][0];
            const TLigneClassementStat& L = Table[static_cast<size_t>(Equipe)];
            Cellule(Grille, 0, r + 1, std::to_string(r + 1));
            Cellule(Grille, 1, r + 1, NomEquipe(Archive, *Saison, Equipe), Gauche);
            // Columns 2 to 8 take the first seven figures of the team's line in order.
            for (int c = 0; c < 7; ++c)
                Cellule(Grille, c + 2, r + 1, std::to_string(L[static_cast<size_t>(c)]));
            // The last column shows the sum of figures 1, 2 and 3, kept to three characters.
            Cellule(Grille, 9, r + 1, PremiersCaracteres(std::to_string(L[1] + L[2] + L[3]), 3));
        }
        Grille.SetTailleControle(408, 21 * (N + 1));
    } else {
        Grille.SetLargeurColonne(2, 80);
        Titre(Grille, 2, Traduit(Genre == Defense ? TexteButsEncaisses : TexteButsMarques));
        // The most conceded come first: written from the bottom, the best defence is on top.
        for (int k = 0; k < N; ++k) {
            // For defence, entry k is written at row N - k; with 18 teams, entry 0 lands on row 18
            // and entry 17 on row 1.
            const int Ligne = Genre == Defense ? N - k : k + 1;
            const int Valeur = Ordre[static_cast<size_t>(k)][1];
            const int Voisin = Genre == Defense ? k + 1 : k - 1; // the row shown just above
            // A team equal to the one shown just above gets a dash instead of its position, so
            // tied teams share their group's first rank. For example, attack goals of 40, 40 and
            // 35 show 1, -, 3.
            const bool Egal = Voisin >= 0 && Voisin < N && Ordre[static_cast<size_t>(Voisin)][1] == Valeur;
            Cellule(Grille, 0, Ligne, Egal ? "-" : std::to_string(Ligne));
            Cellule(Grille, 1, Ligne, NomEquipe(Archive, *Saison, Ordre[static_cast<size_t>(k)][0]), Gauche);
            Cellule(Grille, 2, Ligne, std::to_string(Valeur));
        }
        Grille.SetTailleControle(227, 21 * (N + 1));
    }
    Grille.SetVisible(true);
}

void RemplitSaisie(const TStat& Archive, const TSaisonStat* Saison, TModeleGrille& Grille)
{
    if (Saison == nullptr) {
        Grille.SetVisible(false);
        return;
    }
    const int N = Saison->NbEquipes();
    // Two columns per away team follow the names column: team j's home goals go in column 2j+1 and
    // its away goals in 2j+2, so team 0 uses columns 1 and 2.
    const int Colonnes = 2 * N + 1;
    Grille.SetColCount(Colonnes);
    Grille.SetRowCount(N + 1);
    Grille.SetFixedRows(1);
    Grille.SetFixedCols(1);
    Grille.SetLargeurColonne(0, 80);
    Titre(Grille, 0, "");
    for (int j = 0; j < N; ++j) {
        Grille.SetLargeurColonne(2 * j + 1, 12);
        Grille.SetLargeurColonne(2 * j + 2, 12);
        // The heading stands over the home goals; the away goals' column is its pair.
        Titre(Grille, 2 * j + 1, TitreEquipe(Archive, *Saison, j));
        Titre(Grille, 2 * j + 2, "");
    }
    for (int i = 0; i < N; ++i) {
        // The names column shares the title background.
        Grille.SetCellule(0, i + 1, nullptr, false, FondTitre, Noir, Milieu, Gauche, NomEquipe(Archive, *Saison, i));
        for (int j = 0; j < N; ++j) {
            uint8_t A = NonJoue;
            uint8_t B = NonJoue;
            Saison->GetScore(i, j, A, B);
            const bool Diagonale = i == j;
            // The diagonal pair is blacked out and left empty even if a score is stored there.
            // Each side is shown on its own, so a match with only one score typed shows just that
            // side.
            const TColor Fond = Diagonale ? Noir : Blanc;
            Grille.SetCellule(2 * j + 1, i + 1, nullptr, false, Fond, Noir, Milieu, Centre,
                              A != NonJoue && !Diagonale ? std::to_string(A) : "");
            Grille.SetCellule(2 * j + 2, i + 1, nullptr, false, Fond, Noir, Milieu, Centre,
                              B != NonJoue && !Diagonale ? std::to_string(B) : "");
        }
    }
    // The width is 13 per column plus 68; for example, 20 teams give 41 columns and a width of
    // 601.
    Grille.SetTailleControle(13 * Colonnes + 68, 21 * (N + 1));
    Grille.SetVisible(true);
}

void EnregistreSaisie(const TModeleGrille& Grille, TSaisonStat& Saison, int SystemePoints)
{
    // The points system is kept within 0 to 2 before it is narrowed to a byte.
    Saison.SetSystemePoints(static_cast<uint8_t>(std::clamp(SystemePoints, 0, 2)));
    // Rows beyond the season's teams or the grid's rows are ignored. A column pair is read only
    // when its away column 2j exists.
    const int N = std::min(Saison.GetN(), Grille.GetRowCount() - 1);
    // Each cell pair goes through LitScore, so an empty or unreadable side is stored as NonJoue.
    // The diagonal pair is written too.
    for (int i = 1; i <= N; ++i)
        for (int j = 1; j <= N && 2 * j < Grille.GetColCount(); ++j)
            Saison.SetScore(i - 1, j - 1, LitScore(Grille.GetTexte(2 * j - 1, i)), LitScore(Grille.GetTexte(2 * j, i)));
}

int AnneeStockee(int Annee)
{
    // Only years above 1900 are shifted: 1998 becomes 98, while 98 or 1900 stay as typed.
    return Annee > 1900 ? Annee - 1900 : Annee;
}

TSaisonStat* AjouteSaison(TStat& Archive, int Annee, const std::vector<std::string>& Lignes)
{
    std::vector<std::string> Noms;
    // Names are trimmed, and lines that are blank after trimming are skipped.
    for (const std::string& Ligne : Lignes)
        if (!Trim(Ligne).empty())
            Noms.push_back(Trim(Ligne));
    if (Noms.empty())
        return nullptr;
    // Names beyond MaxEquipes are dropped.
    const int N = std::min(static_cast<int>(Noms.size()), TSaisonStat::MaxEquipes);
    auto Saison = std::make_unique<TSaisonStat>(N, AnneeStockee(Annee));
    for (int i = 0; i < N; ++i)
        Saison->AjouteEquipe(Archive.NumeroEquipe(Noms[static_cast<size_t>(i)]));
    // The season is handed over to the archive, and the index it returns fetches the pointer given
    // back to the caller.
    return Archive.GetSaison(Archive.AjouteSaison(std::move(Saison)));
}

// ---------------------------------------------------------------- TSaisie

TSaisie::TSaisie(int NbEquipes) : N_(std::max(0, NbEquipes)) {}

bool TSaisie::Selectionnable(int Col, int Row) const
{
    // A cell is selectable inside the N by 2N score area, except row r's own pair, columns 2r-1
    // and 2r. For example, row 3 excludes columns 5 and 6.
    return Row >= 1 && Row <= N_ && Col >= 1 && Col <= 2 * N_ && Col != 2 * Row - 1 && Col != 2 * Row;
}

bool TSaisie::Selectionne(int Col, int Row)
{
    if (!Selectionnable(Col, Row))
        return false;
    Col_ = Col;
    Row_ = Row;
    // Selecting a cell drops any pending "*" entry.
    Mode_ = 0;
    return true;
}

void TSaisie::Avance()
{
    int Col = Col_;
    // Over the row's own pair, on every row, the last included.
    if (Col == 2 * Row_ - 2)
        Col += 2;
    else if (Col == 2 * Row_ - 1)
        Col += 1;
    // Both skips land on column 2r+1: row 3 moves from column 4 or 5 to column 7. When that would
    // pass 2N, the cursor moves to the next row instead.
    if (Col + 1 <= 2 * N_) {
        Col_ = Col + 1;
        return;
    }
    // Past the last column: the next row, whose first pair is never its own;
    // the last cell of the grid keeps the cursor.
    if (Row_ < N_) {
        ++Row_;
        Col_ = 1;
    }
}

void TSaisie::Touche(char32_t Caractere, TModeleGrille& Grille)
{
    // A "*" only arms the two-digit entry; the cell changes with the next digit.
    if (Caractere == U'*') {
        Mode_ = 1;
        return;
    }
    // Non-digits, and digits typed while the cursor is on an unselectable cell, are dropped and
    // leave the mode unchanged.
    if (Caractere < U'0' || Caractere > U'9' || !Selectionnable(Col_, Row_))
        return;
    const std::string Chiffre(1, static_cast<char>(Caractere));
    // The first digit of a "*" entry replaces the cell's text, and the cursor stays in place for
    // the second digit.
    if (Mode_ == 1) {
        Grille.SetTexte(Col_, Row_, Chiffre);
        Mode_ = 2;
        return;
    }
    // In mode 2 the second digit is appended, so "*", "1", "2" leaves "12"; in mode 0 a digit
    // replaces the text. In both cases the mode resets, the cursor advances and the grid's
    // selection follows it.
    if (Mode_ == 2)
        Grille.SetTexte(Col_, Row_, Grille.GetTexte(Col_, Row_) + Chiffre);
    else
        Grille.SetTexte(Col_, Row_, Chiffre);
    Mode_ = 0;
    Avance();
    Grille.SelectionneCellule(Col_, Row_);
}

} // namespace Historique
