#pragma once

// A year of birth or of arrival at a club as the user types and reads it,
// on the cards and in the squads grid alike. The season keeps it in a byte
// counted from 1900, 0 meaning unknown: the years 1901 to 2155.

#include <string>

// The byte of a typed year: four digits from 1901 to 2155, or one or two
// digits read as 19xx ("5" is 1905); 0 (unknown) for an empty text, "-", "I", the word for
// unknown or zeros; -1 for anything else, which is refused (RefusAnnee).
int LitAnnee(const std::string& Texte);
// What shows a stored byte: the year on four digits, Inconnu for 0.
std::string TexteAnnee(int Octet, const std::string& Inconnu);
// The word that refuses a typed year (of arrival, or of birth), naming it.
std::string RefusAnnee(const std::string& Texte, bool Arrivee);
