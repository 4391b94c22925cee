/*
 * Converts a typed year into the season's byte counted from 1900 and back, and builds the message
 * that refuses a year that cannot be stored. Both the reading and the message trim the text first,
 * and the word for unknown comes from the translator.
 */
#include "model/AnneeSaisie.h"

#include "base/Texte.h"
#include "base/oTraducteur.h"

#include <algorithm>

namespace {
constexpr int TexteInconnu = 84;
constexpr int TexteNaissanceRefusee = 3837, TexteArriveeRefusee = 3880;
} // namespace

int LitAnnee(const std::string& Texte)
{
    const std::string t = Trim(Texte);
    if (t.empty() || t == "-" || t == "I" || t == "i" || t == Traduit(TexteInconnu))
        return 0;
    if (!std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    if (t.find_first_not_of('0') == std::string::npos)
        return 0;
    // Three digits would be read as a year of another century: "198" is no 2098.
    const int n = std::stoi(t);
    // One or two digits are taken as they stand, so "05" gives 5 (1905) and "87" gives 87, while
    // "2024" goes through the four-digit range check and gives 124.
    if (t.size() <= 2)
        return n;
    return t.size() == 4 && n >= 1901 && n <= 2155 ? n - 1900 : -1;
}

std::string TexteAnnee(int Octet, const std::string& Inconnu)
{
    return Octet <= 0 ? Inconnu : std::to_string(Octet + 1900);
}

std::string RefusAnnee(const std::string& Texte, bool Arrivee)
{
    return TraduitFmt(Arrivee ? TexteArriveeRefusee : TexteNaissanceRefusee, {Trim(Texte)});
}
