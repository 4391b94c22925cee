/*
 * Reads, writes and queries the division result archives. A TSaisonStat keeps a list of team
 * numbers and an N×N matrix of two-byte cells (home goals, then away goals, 255 for not played),
 * and derives league tables from that matrix. A TStat keeps a case-insensitive name table and its
 * seasons, newest first, and converts them to and from the file layout: an optional 0xFF header
 * with id and name count, the names each ended by 0xFF, a season count, the season blocks, and
 * then an optional archive name. TStats loads a folder, remembers unreadable files, makes new
 * archives under free names and notifies listeners.
 */
#include "files/Stats.h"

#include "base/Disque.h"
#include "base/Texte.h"
#include "files/ioFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Callers pass the folder ending with "/"; one without it must not yield "statsstat5.txt".
std::string AvecSeparateur(const std::string& Dossier)
{
    // An empty folder stays empty and yields bare names such as "stat5.txt"; "stats" becomes
    // "stats/".
    return Dossier.empty() || Dossier.back() == '/' ? Dossier : Dossier + "/";
}

// The archive stores its 16-bit values high byte first.
uint16_t LitMotGrosBout(TLecteurFichier& Lecteur)
{
    // The high byte is read in a statement of its own because the two operands of a single | are
    // unsequenced, so their reading order would be unspecified.
    uint16_t Fort = Lecteur.LitOctet();
    return static_cast<uint16_t>((Fort << 8) | Lecteur.LitOctet());
}

// Writes only the low 16 bits of Valeur, high byte first: 300 gives 0x01 then 0x2C.
void AjouteMotGrosBout(std::vector<uint8_t>& Octets, int Valeur)
{
    Octets.push_back(static_cast<uint8_t>((Valeur >> 8) & 0xFF));
    Octets.push_back(static_cast<uint8_t>(Valeur & 0xFF));
}

// The key under which names that differ only by case meet.
std::string CleNom(const std::string& Nom)
{
    return Minuscules(Nom);
}

// Ends each stored name and brackets the archive's own name. It is the same value as the header
// mark that Lit tests on the first byte.
constexpr uint8_t FinNom = 0xFF;

} // namespace

// --- TSaisonStat ---

TSaisonStat::TSaisonStat(int N) : N_(std::clamp(N, 0, MaxEquipes))
{
    // Row i is the home team and column j the away team; every cell starts as not played. For N =
    // 20 this is 800 bytes, and the clamp keeps the matrix at most 255·255·2 bytes.
    Matrice_.assign(static_cast<std::size_t>(N_) * static_cast<std::size_t>(N_) * 2, NonJoue);
}

TSaisonStat::TSaisonStat(int N, int Annee) : TSaisonStat(N)
{
    SetAnnee(Annee);
}

void TSaisonStat::SetAnnee(int Annee)
{
    // Lit passes any byte from 0 to 255, so 0 or a value above 199 leaves the year as it was.
    if (Annee >= 1 && Annee <= 199)
        Annee_ = Annee;
}

int TSaisonStat::AjouteEquipe(int Numero)
{
    // The 255 limit matches the one-byte count that Serialise writes. The list does not depend on
    // N, so it may hold fewer or more numbers than the matrix has rows.
    if (Numero < 0 || Numero > 0xFFFF || NbEquipes() >= MaxEquipes)
        return -1;
    Equipes_.push_back(Numero);
    return NbEquipes() - 1;
}

int TSaisonStat::GetEquipe(int i) const
{
    return i >= 0 && i < NbEquipes() ? Equipes_[static_cast<std::size_t>(i)] : -1;
}

int TSaisonStat::IndexEquipe(int Numero) const
{
    auto It = std::find(Equipes_.begin(), Equipes_.end(), Numero);
    // The first match wins. Its -1 makes GetScore report the match as not played.
    return It == Equipes_.end() ? -1 : static_cast<int>(It - Equipes_.begin());
}

void TSaisonStat::SetScore(int i, int j, uint8_t ButsDomicile, uint8_t ButsExterieur)
{
    if (i < 0 || i >= N_ || j < 0 || j >= N_)
        return;
    // Each cell is two bytes at (i·N + j)·2; with N = 18, i = 2 and j = 5 the offset is 82.
    std::size_t k = (static_cast<std::size_t>(i) * static_cast<std::size_t>(N_) + static_cast<std::size_t>(j)) * 2;
    Matrice_[k] = ButsDomicile;
    Matrice_[k + 1] = ButsExterieur;
}

void TSaisonStat::GetScore(int i, int j, uint8_t& ButsDomicile, uint8_t& ButsExterieur) const
{
    // The outputs are preset first so that any out-of-range index, including -1 from IndexEquipe,
    // reads as not played.
    ButsDomicile = NonJoue;
    ButsExterieur = NonJoue;
    if (i < 0 || i >= N_ || j < 0 || j >= N_)
        return;
    std::size_t k = (static_cast<std::size_t>(i) * static_cast<std::size_t>(N_) + static_cast<std::size_t>(j)) * 2;
    ButsDomicile = Matrice_[k];
    ButsExterieur = Matrice_[k + 1];
}

void TSaisonStat::GetScoreEquipes(int NumeroDomicile, int NumeroExterieur, uint8_t& ButsDomicile,
                                  uint8_t& ButsExterieur) const
{
    GetScore(IndexEquipe(NumeroDomicile), IndexEquipe(NumeroExterieur), ButsDomicile, ButsExterieur);
}

void TSaisonStat::SetOctet(int k, uint8_t Valeur)
{
    // Lit stores the matrix one byte at a time through this, in file order.
    if (k >= 0 && static_cast<std::size_t>(k) < Matrice_.size())
        Matrice_[static_cast<std::size_t>(k)] = Valeur;
}

std::vector<uint8_t> TSaisonStat::Serialise() const
{
    std::vector<uint8_t> Octets;
    Octets.reserve(4 + Equipes_.size() * 2 + Matrice_.size());
    // N_ is clamped to 255 and Annee_ to at most 199, so both fit in their byte. AjouteEquipe caps
    // the team count the same way, and Lit reads these four bytes in this order.
    Octets.push_back(static_cast<uint8_t>(N_));
    Octets.push_back(static_cast<uint8_t>(Annee_));
    Octets.push_back(SystemePoints_);
    Octets.push_back(static_cast<uint8_t>(Equipes_.size()));
    for (int Numero : Equipes_)
        AjouteMotGrosBout(Octets, Numero);
    Octets.insert(Octets.end(), Matrice_.begin(), Matrice_.end());
    return Octets;
}

void TSaisonStat::CalculeClassement(int Mode, std::vector<TLigneClassementStat>& Table,
                                    std::vector<TLigneOrdreStat>& Ordre) const
{
    // Counters per team and side (0 home, 1 away). Ints: a season of 255 teams
    // plays 508 matches a team, more than a byte counts.
    struct TCompteurs {
        int Gagnes[2] = {}, Nuls[2] = {}, Perdus[2] = {}, Pour[2] = {}, Contre[2] = {};
        int GagnesEcart3 = 0;
    };
    const std::size_t N = static_cast<std::size_t>(N_);
    std::vector<TCompteurs> C(N);
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = 0; j < N; ++j) {
            // Each played cell counts once for team i on the home side (0) and once for team j on
            // the away side (1).
            int h = Matrice_[(i * N + j) * 2];
            int a = Matrice_[(i * N + j) * 2 + 1];
            if (h == NonJoue || a == NonJoue)
                continue;
            if (h > a) {
                ++C[i].Gagnes[0];
                ++C[j].Perdus[1];
                // The bonus goes to the winner on either side. A 4-1 counts; a 3-1 does not.
                if (h >= a + 3)
                    ++C[i].GagnesEcart3;
            } else if (h == a) {
                ++C[i].Nuls[0];
                ++C[j].Nuls[1];
            } else {
                ++C[i].Perdus[0];
                ++C[j].Gagnes[1];
                if (a >= h + 3)
                    ++C[j].GagnesEcart3;
            }
            C[i].Pour[0] += h;
            C[i].Contre[0] += a;
            C[j].Pour[1] += a;
            C[j].Contre[1] += h;
        }
    }

    Table.assign(N, TLigneClassementStat{});
    Ordre.assign(N, TLigneOrdreStat{});
    // Modes 1-3 fill the whole row. Mode 5 or 6 fills a single column. Any other mode leaves every
    // row at zero, and the order then stays by team index.
    const bool Complet = Mode >= 1 && Mode <= 3;
    for (std::size_t t = 0; t < N; ++t) {
        const TCompteurs& c = C[t];
        // Mode 2 keeps only home games, mode 3 only away games, and mode 1 adds both.
        auto Somme = [&](const int(&v)[2]) { return Mode == 2 ? v[0] : Mode == 3 ? v[1] : v[0] + v[1]; };
        TLigneClassementStat& L = Table[t];
        if (Complet) {
            L[1] = Somme(c.Gagnes);
            L[2] = Somme(c.Nuls);
            L[3] = Somme(c.Perdus);
            L[4] = Somme(c.Pour);
            L[5] = Somme(c.Contre);
            L[6] = L[4] - L[5];
            switch (SystemePoints_) {
            case 1:
                // Example for system 1: 10 won and 5 drawn give 25 points; the default system
                // gives 35.
                L[0] = 2 * L[1] + L[2];
                break;
            case 2:
                // The bonus counts over the whole season, home and away alike.
                L[0] = 2 * L[1] + L[2] + c.GagnesEcart3;
                break;
            default:
                // 0, and whatever a damaged file holds.
                L[0] = 3 * L[1] + L[2];
                break;
            }
        } else if (Mode == 5) {
            L[4] = c.Pour[0] + c.Pour[1];
        } else if (Mode == 6) {
            L[5] = c.Contre[0] + c.Contre[1];
        }
        TLigneOrdreStat& O = Ordre[t];
        O[0] = static_cast<int>(t);
        if (Complet) {
            O[1] = L[0];
            O[2] = L[6];
            O[3] = L[4];
            O[4] = L[1];
        } else if (Mode >= 4 && Mode <= 6) {
            // Mode − 1 picks column 4 (goals for) for mode 5 and column 5 (goals against) for mode
            // 6. For mode 4 it picks column 3, which only the full modes fill, so the key stays 0.
            O[1] = L[static_cast<std::size_t>(Mode - 1)];
        }
    }

    // An exchange sort: the history page's positions for ties that no key
    // separates (modes 4-6) are the ones this sort gives.
    auto Avant = [&](const TLigneOrdreStat& q, const TLigneOrdreStat& p) {
        // Partial modes compare their single key strictly. Ties therefore never win a comparison,
        // and their final positions come from the swaps alone.
        if (!Complet)
            return q[1] > p[1];
        if (q[1] != p[1])
            return q[1] > p[1];
        if (q[2] != p[2])
            return q[2] > p[2];
        if (q[3] != p[3])
            return q[3] > p[3];
        return q[0] < p[0];
    };
    // After pass p, slot p holds the best of rows p..N-1. This is not stable: keys 1, 1, 2 for
    // teams 0, 1, 2 end as teams 2, 1, 0, so the tied teams 0 and 1 trade places.
    for (std::size_t p = 0; p < N; ++p)
        for (std::size_t q = p + 1; q < N; ++q)
            if (Avant(Ordre[q], Ordre[p]))
                std::swap(Ordre[p], Ordre[q]);
}

// --- TStat ---

bool TStat::Charge(const std::string& NomFichier)
{
    std::error_code Erreur;
    // The error_code overload turns a missing or inaccessible path into false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(NomFichier, Erreur))
        return false;
    // An EErreurFichier thrown while the reader is built or while it is read yields false. Other
    // exceptions pass through.
    try {
        TLecteurFichier Lecteur(NomFichier);
        Lit(Lecteur);
    } catch (const EErreurFichier&) {
        return false;
    }
    // The name is recorded only after a complete read, so a failed load keeps the previous one.
    NomFichier_ = NomFichier;
    return true;
}

void TStat::Lit(TLecteurFichier& Lecteur)
{
    // The file is read into a local TStat, and the members are moved over only at the end; a throw
    // partway through leaves this archive as it was. NomFichier_ is left to Charge.
    TStat Lue;
    int Entrees;
    uint8_t Premier = Lecteur.LitOctet();
    // An old file of 3 names begins 0x00 0x03. Old counts up to 0xFEFF can therefore not be taken
    // for the header mark.
    if (Premier == 0xFF) {
        Lue.Id_ = LitMotGrosBout(Lecteur);
        Entrees = LitMotGrosBout(Lecteur);
    } else {
        // Older files have no header: their first byte is the high byte of the count.
        Lue.Id_ = 1;
        Entrees = (Premier << 8) | Lecteur.LitOctet();
    }
    for (int e = 0; e < Entrees; ++e) {
        int Numero = LitMotGrosBout(Lecteur);
        std::string Nom = DecodeTexteStocke(Lecteur.LitChaine(FinNom));
        // Names that are empty after decoding are dropped. For a repeated name, ignoring case, the
        // number read first is kept.
        if (!Nom.empty())
            Lue.AjouteNomEquipe(Nom, Numero);
    }
    int NbSaisons = Lecteur.LitOctet();
    for (int s = 0; s < NbSaisons; ++s) {
        int N = Lecteur.LitOctet();
        int Annee = Lecteur.LitOctet();
        // The year goes through SetAnnee, so a byte outside 1..199 leaves it at 0.
        auto Saison = std::make_unique<TSaisonStat>(N, Annee);
        Saison->SetSystemePoints(Lecteur.LitOctet());
        int T = Lecteur.LitOctet();
        for (int t = 0; t < T; ++t)
            Saison->AjouteEquipe(LitMotGrosBout(Lecteur));
        for (int k = 0; k < N * N * 2; ++k)
            Saison->SetOctet(k, Lecteur.LitOctet());
        // Seasons are kept newest first. Two seasons of the same year leave only the one read
        // later.
        Lue.AjouteSaison(std::move(Saison));
    }
    // The name follows the seasons, between two end bytes; a file without it
    // ends there.
    if (Lecteur.Position() < Lecteur.Taille() && Lecteur.LitOctet() == FinNom)
        Lue.Nom_ = DecodeTexteStocke(Lecteur.LitChaine(FinNom));
    Saisons_ = std::move(Lue.Saisons_);
    Noms_ = std::move(Lue.Noms_);
    CleNoms_ = std::move(Lue.CleNoms_);
    NumeroLibre_ = Lue.NumeroLibre_;
    Id_ = Lue.Id_;
    Nom_ = std::move(Lue.Nom_);
}

void TStat::Ecrit(TRedacteurFichier& Redacteur) const
{
    // Always written with the header, so Lit reads it back through the header branch.
    std::vector<uint8_t> Octets{0xFF};
    AjouteMotGrosBout(Octets, Id_);
    // Only non-empty names are counted, matching the loop below that skips the empty ones.
    int Entrees =
        static_cast<int>(std::count_if(Noms_.begin(), Noms_.end(), [](const auto& n) { return !n.first.empty(); }));
    if (Entrees > 0xFFFF)
        throw EErreurFichier("too many team names for an archive file");
    AjouteMotGrosBout(Octets, Entrees);
    for (const auto& [Nom, Numero] : Noms_) {
        if (Nom.empty())
            continue;
        AjouteMotGrosBout(Octets, Numero);
        // UTF-8 never holds the byte that ends a name; a stray one must not cut the file.
        for (char c : Nom)
            if (static_cast<uint8_t>(c) != FinNom)
                Octets.push_back(static_cast<uint8_t>(c));
        Octets.push_back(FinNom);
    }
    // One byte, as Lit reads it back.
    Octets.push_back(static_cast<uint8_t>(Saisons_.size()));
    Redacteur.EcritOctets(Octets.data(), Octets.size());
    for (const auto& Saison : Saisons_) {
        std::vector<uint8_t> Bloc = Saison->Serialise();
        Redacteur.EcritOctets(Bloc.data(), Bloc.size());
    }
    // An empty name writes nothing at all, and Lit then meets the end of the file.
    if (!Nom_.empty()) {
        std::vector<uint8_t> Fin{FinNom};
        for (char c : Nom_)
            if (static_cast<uint8_t>(c) != FinNom)
                Fin.push_back(static_cast<uint8_t>(c));
        Fin.push_back(FinNom);
        Redacteur.EcritOctets(Fin.data(), Fin.size());
    }
}

void TStat::Sauve() const
{
    if (NomFichier_.empty())
        throw EErreurFichier("the archive has no file name");
    // Serialised whole before the file is touched, then put in place so that
    // a failed save keeps the previous archive whole.
    class TDestinationTexte : public TDestinationOctets {
    public:
        explicit TDestinationTexte(std::string& Octets) : Octets_(Octets) {}
        void Ecrit(const uint8_t* Source, std::size_t Nombre) override
        {
            Octets_.append(reinterpret_cast<const char*>(Source), Nombre);
        }
        void Ferme() override {}

    private:
        std::string& Octets_;
    };
    // Octets receives every byte through TDestinationTexte, so the file is not touched until
    // RemplaceFichier.
    std::string Octets;
    TRedacteurFichier Redacteur(std::make_unique<TDestinationTexte>(Octets));
    Ecrit(Redacteur);
    Redacteur.Ferme();
    if (!RemplaceFichier(NomFichier_, Octets))
        throw EErreurEcriture("cannot write \"" + NomFichier_ + "\"", errno);
}

int TStat::ChercheNumeroEquipe(const std::string& Nom) const
{
    auto It = CleNoms_.find(CleNom(Nom));
    // CleNoms_ maps to a position in Noms_. The stored team number is returned, not that position.
    return It == CleNoms_.end() ? -1 : Noms_[static_cast<std::size_t>(It->second)].second;
}

int TStat::AjouteNomEquipe(const std::string& Nom, int Numero)
{
    std::string Cle = CleNom(Nom);
    auto It = CleNoms_.find(Cle);
    if (It != CleNoms_.end())
        return Noms_[static_cast<std::size_t>(It->second)].second;
    // NbEquipes() here, taken before the push, is the new entry's position.
    CleNoms_.emplace(std::move(Cle), NbEquipes());
    Noms_.emplace_back(Nom, Numero);
    // Keeps NumeroLibre_ above every number seen: after reading numbers 3 and 7, the next new name
    // gets 8.
    if (Numero >= NumeroLibre_)
        NumeroLibre_ = Numero + 1;
    return Numero;
}

int TStat::NumeroEquipe(const std::string& Nom)
{
    int Numero = ChercheNumeroEquipe(Nom);
    return Numero >= 0 ? Numero : AjouteNomEquipe(Nom, NumeroLibre_);
}

std::string TStat::NomEquipe(int Numero) const
{
    // A linear search that returns the first name carrying the number.
    for (const auto& [Nom, N] : Noms_)
        if (N == Numero)
            return Nom;
    return {};
}

std::string TStat::NomEquipeIndex(int i) const
{
    return i >= 0 && i < NbEquipes() ? Noms_[static_cast<std::size_t>(i)].first : std::string();
}

int TStat::AjouteSaison(std::unique_ptr<TSaisonStat> Saison, std::unique_ptr<TSaisonStat>* Remplacee)
{
    if (!Saison)
        return -1;
    // The list is in descending year order, so the first season not newer than the new one is
    // where it belongs. With years 120, 118, 115, adding 117 inserts at index 2, while adding 118
    // replaces the season at index 1.
    auto It = std::find_if(Saisons_.begin(), Saisons_.end(),
                           [&](const auto& s) { return s->GetAnnee() <= Saison->GetAnnee(); });
    int Index = static_cast<int>(It - Saisons_.begin());
    if (It != Saisons_.end() && (*It)->GetAnnee() == Saison->GetAnnee()) {
        std::unique_ptr<TSaisonStat> Ancienne = std::move(*It);
        *It = std::move(Saison);
        if (Remplacee)
            *Remplacee = std::move(Ancienne);
    } else {
        Saisons_.insert(It, std::move(Saison));
    }
    return Index;
}

int TStat::RetireSaison(const TSaisonStat* Saison, std::unique_ptr<TSaisonStat>* Retiree)
{
    // Seasons are matched by pointer identity, not by year.
    int Index = IndexSaison(Saison);
    if (Index < 0)
        return -1;
    auto It = Saisons_.begin() + Index;
    std::unique_ptr<TSaisonStat> Sortie = std::move(*It);
    Saisons_.erase(It);
    if (Retiree)
        *Retiree = std::move(Sortie);
    return Index;
}

int TStat::IndexSaison(const TSaisonStat* Saison) const
{
    for (std::size_t i = 0; i < Saisons_.size(); ++i)
        if (Saisons_[i].get() == Saison)
            return static_cast<int>(i);
    return -1;
}

TSaisonStat* TStat::GetSaison(int i) const
{
    return i >= 0 && i < NbSaisons() ? Saisons_[static_cast<std::size_t>(i)].get() : nullptr;
}

// --- TStats ---

std::vector<std::string> TStats::ChargeDossier(const std::string& NomDossier)
{
    const std::string Dossier = AvecSeparateur(NomDossier);
    std::vector<std::string> Noms;
    std::error_code Erreur;
    // The error_code overloads end the listing quietly: a folder that cannot be opened gives an
    // empty list.
    for (std::filesystem::directory_iterator It(Dossier, Erreur), Fin; !Erreur && It != Fin; It.increment(Erreur)) {
        // A failure here also sets Erreur, which stops the listing at the next loop test.
        if (!It->is_regular_file(Erreur))
            continue;
        // The extension cut to four characters: "stat5.txt~" counts as well.
        std::string Extension = MinusculesAscii(It->path().extension().string().substr(0, 4));
        if (Extension == ".txt")
            Noms.push_back(It->path().filename().string());
    }
    // The listing's order is the file system's; name order makes ChercheId's
    // pick among archives of one id the same on every machine.
    std::sort(Noms.begin(), Noms.end());
    // The returned list holds only this call's failures, while Illisibles_ keeps growing across
    // calls.
    std::vector<std::string> Illisibles;
    for (const std::string& Nom : Noms) {
        auto Stat = std::make_unique<TStat>();
        // Archives are kept even when they share an id. ChercheId then finds the first one in name
        // order.
        if (Stat->Charge(Dossier + Nom))
            Stats_.push_back(std::move(Stat));
        else
            Illisibles.push_back(Dossier + Nom);
    }
    Illisibles_.insert(Illisibles_.end(), Illisibles.begin(), Illisibles.end());
    return Illisibles;
}

TStat* TStats::Ajoute(const std::string& Dossier, int Id)
{
    // An archive already held is returned even if its file lies in another folder.
    if (TStat* Existante = ChercheId(Id))
        return Existante;
    const std::string Base = AvecSeparateur(Dossier) + "stat" + std::to_string(Id);
    // A name counts as taken when it exists on disk or when an archive held in memory, perhaps not
    // yet saved, already carries it.
    auto Pris = [&](const std::string& Nom) {
        std::error_code Erreur;
        if (std::filesystem::exists(Nom, Erreur))
            return true;
        return std::any_of(Stats_.begin(), Stats_.end(), [&](const auto& s) { return s->GetNomFichier() == Nom; });
    };
    // An older file without header (id 1) or a damaged one may already be
    // called stat<id>.txt.
    std::string Nom = Base + ".txt";
    // When stat5.txt is taken the next try is stat5-2.txt, then stat5-3.txt, and so on.
    for (int Suffixe = 2; Pris(Nom); ++Suffixe)
        Nom = Base + "-" + std::to_string(Suffixe) + ".txt";
    auto Stat = std::make_unique<TStat>();
    Stat->SetId(Id);
    Stat->SetNomFichier(Nom);
    Stats_.push_back(std::move(Stat));
    return Stats_.back().get();
}

std::vector<std::string> TStats::IllisiblesASignaler()
{
    std::vector<std::string> ASignaler;
    for (const std::string& Nom : Illisibles_) {
        std::error_code Erreur;
        const std::uintmax_t Taille = std::filesystem::file_size(Nom, Erreur);
        const auto Temps = std::filesystem::last_write_time(Nom, Erreur);
        if (Erreur)
            continue; // gone since: nothing left to tell
        // The state is the size plus the raw modification time; a change in either makes the file
        // be reported again.
        const std::pair<std::uintmax_t, long long> Etat{Taille, Temps.time_since_epoch().count()};
        auto It = Signales_.find(Nom);
        if (It != Signales_.end() && It->second == Etat)
            continue;
        // Recorded so that the next call skips the file until it changes.
        Signales_[Nom] = Etat;
        ASignaler.push_back(Nom);
    }
    return ASignaler;
}

std::string TStats::ArchiveEndommagee(const std::string& Dossier, int Id) const
{
    // Only the plain stat<Id>.txt is checked, never the suffixed names that Ajoute may pick.
    const std::string Nom = AvecSeparateur(Dossier) + "stat" + std::to_string(Id) + ".txt";
    std::error_code Erreur;
    if (!std::filesystem::is_regular_file(Nom, Erreur))
        return {};
    // A file that is already loaded was read successfully, so it is not reported.
    if (std::any_of(Stats_.begin(), Stats_.end(), [&](const auto& s) { return s->GetNomFichier() == Nom; }))
        return {};
    TStat Essai;
    // The trial load uses a throwaway TStat, so nothing held here changes.
    return Essai.Charge(Nom) ? std::string() : Nom;
}

int TStats::Ecoute(std::function<void(const TStat&)> Rappel)
{
    // Numbers start at 1 and grow with each call, and the map calls listeners in that order.
    Ecouteurs_.emplace(++EcouteurSuivant_, std::move(Rappel));
    return EcouteurSuivant_;
}

void TStats::CesseEcoute(int Numero)
{
    Ecouteurs_.erase(Numero);
}

void TStats::SignaleModification(const TStat& Stat) const
{
    // A copy: a listener may take itself off while it is told.
    const auto Ecouteurs = Ecouteurs_;
    for (const auto& [Numero, Rappel] : Ecouteurs)
        Rappel(Stat);
}

TStat* TStats::ChercheId(int Id) const
{
    // Returns the first match in Stats_ order: load order for ChargeDossier, then creation order
    // for Ajoute.
    for (const auto& Stat : Stats_)
        if (Stat->GetId() == Id)
            return Stat.get();
    return nullptr;
}

TStat* TStats::GetStat(int i) const
{
    return i >= 0 && i < Count() ? Stats_[static_cast<std::size_t>(i)].get() : nullptr;
}

int TStats::IndexOf(const TStat* Stat) const
{
    for (std::size_t i = 0; i < Stats_.size(); ++i)
        if (Stats_[i].get() == Stat)
            return static_cast<int>(i);
    return -1;
}
