/*
 * Loads a numbered language file into a table of lines plus an index by id, and serves texts by
 * id. Charge reads the whole file, decodes it with DecodeTexteStocke and splits it into lines.
 * Traduit looks an id up in the index, and TraduitFmt resolves "%rc" before formatting the
 * arguments in. One translator lives in a function-local unique_ptr; the free shortcuts go through
 * it and give the empty text while none is installed.
 */
#include "base/oTraducteur.h"

#include "base/Texte.h"

#include <fstream>
#include <sstream>

TTraducteur::TTraducteur(std::string NomFichier) : NomFichier(std::move(NomFichier))
{
    // The result of Charge is ignored: an unreadable file simply leaves an empty table.
    Charge();
}

bool TTraducteur::Charge()
{
    // Clearing first means a failed reload leaves nothing from the former file, and a successful
    // one mixes no old ids with new.
    Table.clear();
    Index.clear();
    std::ifstream Entree(NomFichier, std::ios::binary);
    if (!Entree)
        return false;
    std::ostringstream Tampon;
    Tampon << Entree.rdbuf();
    if (Entree.bad())
        return false;
    const std::string Contenu = DecodeTexteStocke(Tampon.str());

    size_t Debut = 0;
    while (Debut < Contenu.size()) {
        size_t Fin = Contenu.find('\n', Debut);
        if (Fin == std::string::npos)
            Fin = Contenu.size();
        std::string_view Ligne(Contenu.data() + Debut, Fin - Debut);
        // Lines ending in CRLF lose their carriage return.
        if (!Ligne.empty() && Ligne.back() == '\r')
            Ligne.remove_suffix(1);
        // When the last line ends at the file's end, Debut passes Contenu.size() and the loop
        // stops, so a trailing newline adds no empty line.
        Debut = Fin + 1;

        const size_t Tab = Ligne.find('\t');
        int Id = 0;
        // A line with no TAB, a non-numeric id or a negative id is malformed. It stays in Table
        // under id 0 (the whole line as its text when there is no TAB) but is not indexed.
        const bool BienFormee = Tab != std::string_view::npos && EssaieStrToInt(Ligne.substr(0, Tab), Id) && Id >= 0;
        if (!BienFormee)
            Id = 0;
        Table.emplace_back(Id, std::string(Tab == std::string_view::npos ? Ligne : Ligne.substr(Tab + 1)));
        if (BienFormee)
            Index.try_emplace(Id, Table.size() - 1);
    }
    return true;
}

std::string TTraducteur::Traduit(int Id) const
{
    const auto Trouve = Index.find(Id);
    return Trouve == Index.end() ? std::string() : Table[Trouve->second].second;
}

std::string ResoutRetoursLigne(std::string_view Texte)
{
    static constexpr std::string_view Marque = "%rc";
    if (Texte.find(Marque) == std::string_view::npos)
        return std::string(Texte);
    std::string R;
    size_t Debut = 0;
    for (;;) {
        const size_t P = Texte.find(Marque, Debut);
        if (P == std::string_view::npos) {
            // For "Un %rc deux" the pieces "Un" and "deux" are trimmed and joined as "Un\rdeux".
            R += Trim(Texte.substr(Debut));
            return R;
        }
        R += Trim(Texte.substr(Debut, P - Debut));
        R.push_back('\r');
        Debut = P + Marque.size();
    }
}

std::string TTraducteur::TraduitFmt(int Id, std::span<const TArgFormat> Args) const
{
    return Format(ResoutRetoursLigne(Traduit(Id)), Args);
}

std::string TTraducteur::TraduitFmt(int Id, std::initializer_list<TArgFormat> Args) const
{
    return TraduitFmt(Id, std::span<const TArgFormat>(Args.begin(), Args.size()));
}

namespace {
std::unique_ptr<TTraducteur>& Global()
{
    static std::unique_ptr<TTraducteur> Instance;
    return Instance;
}
} // namespace

TTraducteur* Traducteur()
{
    return Global().get();
}

void InstalleTraducteur(std::unique_ptr<TTraducteur> Nouveau)
{
    Global() = std::move(Nouveau);
}

std::string Traduit(int Id)
{
    const TTraducteur* T = Traducteur();
    return T ? T->Traduit(Id) : std::string();
}

std::string TraduitFmt(int Id, std::initializer_list<TArgFormat> Args)
{
    const TTraducteur* T = Traducteur();
    return T ? T->TraduitFmt(Id, Args) : std::string();
}

std::string TexteOrdinal(int N)
{
    enum : int { TextePremier = 166, TexteNieme = 139, TexteFinUn = 3959, TexteFinDeux = 3960, TexteFinTrois = 3961 };
    if (N == 1)
        return Traduit(TextePremier);
    // 11, 12 and 13 end as any other number; 21, 32, 43 do not.
    const int Fin = N % 100 >= 11 && N % 100 <= 13 ? 0 : N % 10;
    const int Id = Fin == 1 ? TexteFinUn : Fin == 2 ? TexteFinDeux : Fin == 3 ? TexteFinTrois : TexteNieme;
    return TraduitFmt(Id, {N});
}

int IdAccorde(int IdSingulier, int IdPluriel, long long N)
{
    const TTraducteur* T = Traducteur();
    const std::string& Nom = T != nullptr ? T->GetNomFichier() : std::string();
    // English is recognised only by the file name ending in "en.txt".
    const bool Anglais = Nom.size() >= 6 && Nom.compare(Nom.size() - 6, 6, "en.txt") == 0;
    // For N = 0, English picks the plural and any other language the singular; for N = 1 both pick
    // the singular.
    const bool Singulier = Anglais ? N == 1 : (N == 0 || N == 1);
    return Singulier ? IdSingulier : IdPluriel;
}
