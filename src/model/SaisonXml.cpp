// The season's own elements of the season document.

#include <cstdio>

#include "base/Texte.h"
#include "base/ioXml.h"
#include "model/LectureFeuilles.h"
#include "model/SaisonFoot.h"

namespace {
// Ends each child loop at its parent's closing tag (XML_FERMANT) or at XML_FIN, so a document that
// stops early still ends every nested loop below.
bool Fin(int genre)
{
    return genre == XML_FERMANT || genre == XML_FIN;
}

// Always "dd/mm/yyyy hh:nn:ss": the file must read back the same whatever
// the language the program runs in.
std::string TexteDateHeure(const TDateHeure& d)
{
    char texte[32];
    // Each field is cut to its width by the modulo: day, month and time keep two digits and the
    // year keeps four (12345 becomes 2345). With a possible minus sign the text still fits in 32
    // characters.
    std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d:%02d", d.Jour % 100, d.Mois % 100, d.Annee % 10000,
                  d.Heure % 100, d.Minute % 100, d.Seconde % 100);
    return texte;
}

// False (and `d` untouched) for a text that is not such a moment.
bool LitDateHeure(const std::string& texte, TDateHeure& d)
{
    int jour = 0, mois = 0, annee = 0, heure = 0, minute = 0, seconde = 0;
    char fin = 0;
    // The trailing %c catches anything after the seconds. A count of 7 means extra text and is
    // refused.
    const int lus =
        std::sscanf(texte.c_str(), "%d/%d/%d %d:%d:%d%c", &jour, &mois, &annee, &heure, &minute, &seconde, &fin);
    // A count of 3 accepts a date alone ("01/02/2003", time 00:00:00), 5 accepts hours and
    // minutes, and 6 accepts the full moment. A count of 4 or 7 is refused.
    if (lus != 3 && lus != 5 && lus != 6)
        return false;
    if (mois < 1 || mois > 12 || jour < 1 || jour > 31 || annee < 1 || annee > 9999 || heure < 0 || heure > 23 ||
        minute < 0 || minute > 59 || seconde < 0 || seconde > 59)
        return false;
    d = {annee, mois, jour, heure, minute, seconde, 0};
    return true;
}

// "a-b-c-d": exactly four numbers.
bool LitQuatreMots(const std::string& texte, uint16_t (&mots)[4])
{
    // n counts every number read, including those past the fourth. Only n decides the result.
    int n = 0;
    std::size_t debut = 0;
    for (;;) {
        // On the last piece tiret is npos, so substr takes the rest of the text. An empty or
        // non-numeric piece, such as the middle of "1--2", fails the whole text.
        const std::size_t tiret = texte.find('-', debut);
        int v = 0;
        if (!EssaieStrToInt(Trim(std::string_view(texte).substr(debut, tiret - debut)), v))
            return false;
        // Values past the fourth overwrite it, as the file format always had it.
        mots[std::min(n, 3)] = static_cast<uint16_t>(v);
        // "3-7-0-1" gives n = 4 and true. "3-7-0" gives false. "1-2-3-4-5" leaves 5 in mots[3] and
        // returns true.
        ++n;
        if (tiret == std::string::npos)
            break;
        debut = tiret + 1;
    }
    return n >= 4;
}
} // namespace

// --- Writing ---

void TSaison::EcritEquipesXml(TXmlWriter& xml, bool divisions) const
{
    xml.OuvreElement("Equipes");
    for (const TTexteObjet& e : m_Equipes) {
        // The low 16 bits of Objet are the team ID and the bits above are the logo. The unsigned
        // shift below keeps a high bit from spreading as a sign. LitEquipesXml joins them back
        // through AjouteEquipe.
        const int id = e.Objet & 0xFFFF;
        xml.OuvreElement("Equipe");
        xml.EcritElementInt("ID", id);
        xml.EcritElement("Nom", e.Texte);
        xml.EcritElementInt("Logo", static_cast<uint32_t>(e.Objet) >> 16);
        if (divisions) {
            const std::vector<int> codes = ListeGroupesEquipe(id);
            // A team in no group still gets one Division element, 0, so the element is present for
            // every team when divisions is true.
            if (codes.empty())
                xml.EcritElementInt("Division", 0);
            for (int c : codes)
                xml.EcritElementInt("Division", c);
        }
        xml.FermeElement("Equipe");
    }
    xml.FermeElement("Equipes");
}

void TSaison::EcritParamsChampXml(TXmlWriter& xml) const
{
    xml.OuvreElement("ParamsChamp");
    for (const auto& c : m_Championnats) {
        const TNomsChamp noms = GetNomsChamp(c->CodeChamp);
        xml.OuvreElement("ParamChamp");
        xml.EcritElementInt("ID", c->GetCode());
        xml.EcritElement("Nom", noms.Nom);
        xml.EcritElement("Pays", noms.Groupe);
        // Logo and idgroupe are always written as 0 for a championship.
        xml.EcritElementInt("Logo", 0);
        xml.EcritElementInt("Pointvict", c->GetOption(4));
        xml.EcritElementInt("Pointnul", c->GetOption(5));
        xml.EcritElementInt("Pointdef", c->GetOption(6));
        xml.EcritElementInt("TypeClassement", c->GetOption(0));
        // Cup adds 2 and international adds 1, so an international cup is 3 and a national league
        // 0.
        xml.EcritElementInt("TypeCompet", (c->EstCoupe() ? 2 : 0) + (c->EstInternational() ? 1 : 0));
        xml.EcritElementInt("idgroupe", 0);
        // Only bit value 2 of option 11 is kept, so the element holds 0 or 2.
        xml.EcritElementInt("TerrainNeutre", c->GetOption(11) & 2);
        xml.FermeElement("ParamChamp");
    }
    xml.FermeElement("ParamsChamp");
}

void TSaison::EcritSaisonDataXml(TXmlWriter& xml, TProgression& progression) const
{
    // The steps below add 60, taking the progress from 5 to 65. EcritChampionnatsXml then starts
    // with Fixe(65).
    progression.Fixe(5);
    xml.OuvreElement("SaisonData");
    m_Pays.SaveToXml(xml);
    progression.Avance(2);
    EcritEquipesXml(xml, false);
    progression.Avance(3);
    xml.OuvreElement("ClubPrec");
    for (int i = 0; i < NbClubPrec(); ++i) {
        xml.OuvreElement("Equipe");
        // The ID is just the position. LitClubPrecXml only checks that it is present and rebuilds
        // the order from the order of the elements.
        xml.EcritElementInt("ID", i);
        xml.EcritElement("Nom", m_ClubPrec[i]);
        xml.FermeElement("Equipe");
    }
    xml.FermeElement("ClubPrec");
    progression.Avance(5);
    m_Entraineurs.SaveToXml(xml, "Entraineurs", this);
    progression.Avance(10);
    m_Stades.SaveToXml(xml, this);
    progression.Avance(2);
    m_RensClubs.SaveToXml(xml, this);
    progression.Avance(2);
    m_Joueurs->SaveToXml(xml, this);
    progression.Avance(24);
    m_Arbitres.SaveToXml(xml, "Arbitres", this);
    progression.Avance(10);
    xml.OuvreElement("StatChamps");
    for (const TTexteObjet& s : m_StatChamps) {
        // The name is the element's text and Id is an attribute. LitStatChampsXml reads them with
        // GetTexte and GetAttribut.
        xml.OuvreElement("StatChampNom", s.Texte);
        xml.AjouteAttributInt("Id", s.Objet);
        xml.FermeElement("StatChampNom");
    }
    xml.FermeElement("StatChamps");
    progression.Avance(1);
    xml.OuvreElement("OptionsSauvegarde");
    // Always two Option elements. The reader puts any further ones into the second slot.
    xml.EcritElementInt("Option", m_OptionsSauvegarde[0]);
    xml.EcritElementInt("Option", m_OptionsSauvegarde[1]);
    xml.FermeElement("OptionsSauvegarde");
    // LastModif is the moment of writing, not the stored m_DerniereModif. The fixed format of
    // TexteDateHeure lets LitDateHeure read it back.
    xml.EcritElement("LastModif", TexteDateHeure(Horloge().Maintenant()));
    xml.FermeElement("SaisonData");
    progression.Avance(1);
}

void TSaison::EcritBarrageXml(TXmlWriter& xml, const TDonneesBarrage& barrage) const
{
    xml.OuvreElement("Barrage");
    xml.EcritElementInt("Code", barrage.Code);
    xml.EcritElementInt("TypeGroupe", barrage.TypeGroupe);
    // MoitiePoint is left out when zero. LitBarrageXml then keeps the value TDonneesBarrage starts
    // with.
    if (barrage.MoitiePoint != 0)
        xml.EcritElementInt("MoitiePoint", barrage.MoitiePoint);
    for (int d = 0; d < barrage.NbDivision(); ++d) {
        const TDonneesBarrage::TDivision* division = barrage.GetDivision(d);
        xml.OuvreElement("ListDiv");
        xml.EcritElementInt("Division", division->Code);
        for (const TDonneesBarrage::TPlaces& p : division->Places) {
            xml.OuvreElement("ListPlace");
            xml.EcritElementInt("Min", p.Min);
            xml.EcritElementInt("Max", p.Max);
            xml.FermeElement("ListPlace");
        }
        xml.FermeElement("ListDiv");
    }
    // Rounds are numbered from 1. A number with no TTourCoupe writes no TourCoupe element.
    for (int t = 1; t <= barrage.NbTour(); ++t) {
        const TTourCoupe* tour = barrage.GetTour(t);
        if (!tour)
            continue;
        xml.OuvreElement("TourCoupe");
        // The counts are written before nTypeTour on purpose. The reader sizes the round when it
        // meets nTypeTour, using the counts it has already seen.
        xml.EcritElementInt("nMatch", tour->GetNbRemplis());
        xml.EcritElementInt("nMatchTotal", tour->GetNbMatch());
        xml.EcritElementInt("nTypeTour", tour->GetType());
        // Only the pairings already drawn: the empty slots come back from nMatchTotal.
        for (int m = 0; m < tour->GetNbRemplis(); ++m) {
            const TTourCoupe::TAppariement& a = tour->GetMatchs()[m];
            // Four numbers joined by '-', the form LitQuatreMots reads back.
            xml.EcritElement("RencontreCoupe", std::to_string(a.Premier) + "-" + std::to_string(a.Second) + "-" +
                                                   std::to_string(a.Valeur3) + "-" + std::to_string(a.Valeur4));
        }
        xml.FermeElement("TourCoupe");
    }
    xml.OuvreElement("Options");
    for (int i = 0; i < TDonneesBarrage::NbOptions; ++i)
        xml.EcritElementInt("Option", barrage.GetOption(i));
    xml.FermeElement("Options");
    xml.FermeElement("Barrage");
}

void TSaison::EcritChampionnatsXml(TXmlWriter& xml, TProgression& progression) const
{
    // 2 for the descriptions, then a share of 20 split over the championships. Fixe(90) closes the
    // step whatever the count, even with no championship.
    progression.Fixe(65);
    xml.OuvreElement("Championnats");
    if (!m_Desc.empty()) {
        xml.OuvreElement("DescSaison");
        for (const TTexteObjet& d : m_Desc) {
            xml.OuvreElement("Desc");
            xml.EcritElementInt("Level", d.Objet);
            xml.EcritElement("Valeur", d.Texte);
            xml.FermeElement("Desc");
        }
        xml.FermeElement("DescSaison");
    }
    progression.Avance(2);
    // Who is a player, looked up once for every line-up of every championship.
    const std::vector<bool> joueurs = TDonneesChampionnat::JoueursConnus(this);
    for (const auto& c : m_Championnats) {
        c->SaveToXml(xml, joueurs);
        progression.AvancePartage(20, NbChampionnat());
    }
    // Barrages go inside Championnats, after every championship. LitChampionnatsXml accepts them
    // there in any position.
    for (const auto& b : m_Barrages)
        EcritBarrageXml(xml, *b);
    xml.FermeElement("Championnats");
    progression.Fixe(90);
}

// --- Reading ---

void TSaison::LitEquipesXml(TXmlReader& xml)
{
    // The team list is emptied first, unlike the club list, which LitClubPrecXml appends to.
    // Division children written by EcritEquipesXml fall to the skip branch.
    VideEquipes();
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        // A self-closing Equipe has no children to read and is passed over, as is any other
        // element.
        if (xml.GetNom() != "Equipe" || g != XML_OUVRANT) {
            xml.SauteElement(g);
            continue;
        }
        bool aId = false;
        int id = 0, logo = 0;
        std::string nom;
        for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
            if (xml.GetNom() == "ID") {
                aId = true;
                id = LitFeuilleEntier(xml, h);
            } else if (xml.GetNom() == "Nom") {
                nom = LitFeuilleTexte(xml, h);
            } else if (xml.GetNom() == "Logo") {
                logo = LitFeuilleEntier(xml, h);
            } else {
                xml.SauteElement(h);
            }
        }
        // An Equipe without ID is dropped. A missing Nom gives an empty name and a missing Logo
        // gives 0.
        if (aId)
            AjouteEquipe(nom, id, false, logo);
    }
}

void TSaison::LitClubPrecXml(TXmlReader& xml)
{
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        if (xml.GetNom() != "Equipe" || g != XML_OUVRANT) {
            xml.SauteElement(g);
            continue;
        }
        bool aId = false;
        std::string nom;
        for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
            if (xml.GetNom() == "ID") {
                aId = true;
                xml.SauteElement(h);
            } else if (xml.GetNom() == "Nom") {
                nom = LitFeuilleTexte(xml, h);
            } else {
                xml.SauteElement(h);
            }
        }
        if (aId)
            AjouteClubPrec(nom);
    }
}

void TSaison::LitStatChampsXml(TXmlReader& xml)
{
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        // Text and Id are taken at the opening node, and SauteElement then passes the whole
        // element. A missing or non-numeric Id gives 0.
        if (xml.GetNom() == "StatChampNom")
            AjouteStatChamp(Trim(xml.GetTexte()), StrToIntDef(xml.GetAttribut("Id"), 0));
        xml.SauteElement(g);
    }
}

void TSaison::LitOptionsSauvegardeXml(TXmlReader& xml)
{
    int n = 0;
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        if (xml.GetNom() == "Option")
            m_OptionsSauvegarde[std::min(n++, 1)] = static_cast<uint8_t>(LitFeuilleEntier(xml, g));
        else
            xml.SauteElement(g);
    }
}

void TSaison::LitSaisonDataXml(TXmlReader& xml, int genre, TProgression& progression)
{
    // Set before anything is read. A self-closing SaisonData, or a missing or unreadable
    // LastModif, keeps the time of loading.
    m_DerniereModif = Horloge().Maintenant();
    if (genre != XML_OUVRANT)
        return;
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        const std::string nom = xml.GetNom();
        if (nom == "LastModif") {
            // An unreadable moment keeps the time of loading.
            LitDateHeure(Trim(LitFeuilleTexte(xml, g)), m_DerniereModif);
            continue;
        }
        // An empty list written as a self-closing element: nothing to read.
        if (g != XML_OUVRANT) {
            xml.SauteElement(g);
            continue;
        }
        // A fresh table for each list. The tables are appended, not replaced, so several lists of
        // one kind add up until TermineLecture applies them.
        TListeRenumerotation renum;
        if (nom == "ListePays") {
            m_Pays.LoadFromXml(xml);
            progression.Avance(2);
        } else if (nom == "Equipes") {
            LitEquipesXml(xml);
            progression.Avance(3);
        } else if (nom == "ClubPrec") {
            LitClubPrecXml(xml);
            progression.Avance(5);
        } else if (nom == "Entraineurs") {
            renum = m_Entraineurs.LoadFromXml(xml, "Entraineur", this);
            m_RenumEntraineursLus.insert(m_RenumEntraineursLus.end(), renum.begin(), renum.end());
            progression.Avance(10);
        } else if (nom == "Stades") {
            m_Stades.LoadFromXml(xml, this);
            progression.Avance(2);
        } else if (nom == "RensClubs") {
            m_RensClubs.LoadFromXml(xml, this);
            progression.Avance(2);
        } else if (nom == "Joueurs") {
            renum = m_Joueurs->LoadFromXml(xml, this);
            m_RenumJoueursLus.insert(m_RenumJoueursLus.end(), renum.begin(), renum.end());
            progression.Avance(26);
        } else if (nom == "Arbitres") {
            // The arbitrators' list is read with the entry name "Personnel", while the coaches'
            // entries are "Entraineur".
            renum = m_Arbitres.LoadFromXml(xml, "Personnel", this);
            m_RenumArbitresLus.insert(m_RenumArbitresLus.end(), renum.begin(), renum.end());
            progression.Avance(10);
        } else if (nom == "StatChamps") {
            LitStatChampsXml(xml);
            progression.Avance(1);
        } else if (nom == "OptionsSauvegarde") {
            LitOptionsSauvegardeXml(xml);
            progression.Avance(1);
        } else {
            xml.SauteElement(g);
        }
    }
}

void TSaison::LitDescSaisonXml(TXmlReader& xml, int& nbNiveau3)
{
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        if (xml.GetNom() != "Desc" || g != XML_OUVRANT) {
            xml.SauteElement(g);
            continue;
        }
        int objet = 0;
        std::string texte;
        for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
            if (xml.GetNom() == "Level")
                objet = LitFeuilleEntier(xml, h);
            else if (xml.GetNom() == "Valeur")
                texte = LitFeuilleTexte(xml, h);
            else
                xml.SauteElement(h);
        }
        // A Level of 0 or less, or a missing one, drops the entry. Levels with both low bits set
        // are counted: 7 counts, 6 does not.
        if (objet > 0) {
            m_Desc.push_back({texte, objet});
            if ((objet & 3) == 3)
                ++nbNiveau3;
        }
    }
}

std::unique_ptr<TDonneesBarrage> TSaison::LitBarrageXml(TXmlReader& xml, int genre) const
{
    auto barrage = std::make_unique<TDonneesBarrage>();
    // A self-closing Barrage still yields a default barrage, which the caller keeps.
    if (genre != XML_OUVRANT)
        return barrage;
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        const std::string nom = xml.GetNom();
        if (nom == "Code") {
            barrage->Code = LitFeuilleEntier(xml, g);
        } else if (nom == "TypeGroupe") {
            barrage->TypeGroupe = LitFeuilleEntier(xml, g);
        } else if (nom == "MoitiePoint") {
            barrage->MoitiePoint = static_cast<uint16_t>(LitFeuilleEntier(xml, g));
        } else if (nom == "ListDiv" && g == XML_OUVRANT) {
            int division = 0;
            std::vector<TDonneesBarrage::TPlaces> places;
            for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
                if (xml.GetNom() == "Division") {
                    division = LitFeuilleEntier(xml, h);
                } else if (xml.GetNom() == "ListPlace" && h == XML_OUVRANT) {
                    TDonneesBarrage::TPlaces p;
                    for (int i = xml.LitNoeud(); !Fin(i); i = xml.LitNoeud()) {
                        if (xml.GetNom() == "Min")
                            p.Min = LitFeuilleEntier(xml, i);
                        else if (xml.GetNom() == "Max")
                            p.Max = LitFeuilleEntier(xml, i);
                        else
                            xml.SauteElement(i);
                    }
                    // A place whose Min is 0 after reading is not kept.
                    if (p.Min != 0)
                        places.push_back(p);
                } else {
                    xml.SauteElement(h);
                }
            }
            // The division is added even with no places. A missing Division element gives code 0.
            barrage->AjouteDivision(std::move(places), division);
        } else if (nom == "TourCoupe" && g == XML_OUVRANT) {
            int nbMatch = 0, nbTotal = 0;
            TTourCoupe* tour = nullptr;
            for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
                const std::string enfant = xml.GetNom();
                if (enfant == "nMatch") {
                    nbMatch = LitFeuilleEntier(xml, h);
                } else if (enfant == "nMatchTotal") {
                    nbTotal = LitFeuilleEntier(xml, h);
                } else if (enfant == "nTypeTour" && !tour) {
                    // A round holds at most the slots of its whole draw; a damaged
                    // count must not ask for more than a 16-bit number of matches.
                    const int taille = std::clamp(std::max(nbTotal, nbMatch), 0, 65535);
                    tour = barrage->AjouteTour(taille, LitFeuilleEntier(xml, h));
                } else if (enfant == "RencontreCoupe" && tour) {
                    uint16_t mots[4] = {};
                    // A text that is not four numbers is dropped. A value like -1 becomes 65535
                    // through the uint16_t cast.
                    if (LitQuatreMots(LitFeuilleTexte(xml, h), mots))
                        tour->AjouteMatch(mots[0], mots[1], mots[2], mots[3]);
                } else {
                    xml.SauteElement(h);
                }
            }
        } else if (nom == "Options" && g == XML_OUVRANT) {
            int n = 0;
            for (int h = xml.LitNoeud(); !Fin(h); h = xml.LitNoeud()) {
                if (xml.GetNom() == "Option")
                    barrage->SetOption(std::min(n++, TDonneesBarrage::NbOptions - 1),
                                       static_cast<uint8_t>(LitFeuilleEntier(xml, h)));
                else
                    xml.SauteElement(h);
            }
        } else {
            xml.SauteElement(g);
        }
    }
    return barrage;
}

bool TSaison::LitChampionnatsXml(TXmlReader& xml, int genre, TProgression& progression)
{
    // A self-closing Championnats element reads as a success with nothing added.
    if (genre != XML_OUVRANT)
        return true;
    int nbNiveau3 = 0;
    for (int g = xml.LitNoeud(); !Fin(g); g = xml.LitNoeud()) {
        const std::string nom = xml.GetNom();
        if (nom == "DescSaison" && g == XML_OUVRANT) {
            LitDescSaisonXml(xml, nbNiveau3);
            progression.Avance(2);
        } else if (nom == "Championnat" && g == XML_OUVRANT) {
            // The championship is created and added before being filled. On a failed load only it
            // is removed, and those read before stay.
            const int index = AjouteChampionnat(
                CreeChampionnat(TDonneesChampionnat::TypeChamp | TDonneesChampionnat::TypeNational, 0));
            TDonneesChampionnat* champ = m_Championnats[index].get();
            if (!champ->LoadFromXml(xml)) {
                m_Championnats.erase(m_Championnats.begin() + index);
                return false;
            }
            m_IdChampMax = std::max(m_IdChampMax, champ->CodeChamp);
            // The share of 28 is divided by the number of level-3 descriptions counted so far,
            // which needs DescSaison read before the championships. With 4 such levels, each
            // championship advances a quarter of 28.
            progression.AvancePartage(28, nbNiveau3 > 0 ? nbNiveau3 : 1);
        } else if (nom == "Barrage") {
            // Unlike the other branches, a self-closing Barrage is also taken. LitBarrageXml
            // returns a default barrage for it.
            m_Barrages.push_back(LitBarrageXml(xml, g));
        } else {
            xml.SauteElement(g);
        }
    }
    m_Multi = NbChampionnat() >= 2;
    return true;
}

// To be called once every list is read. The codes are given out first, then the three renumbering
// tables gathered by LitSaisonDataXml are applied.
void TSaison::TermineLecture()
{
    // A file where two championships share one code gets them apart.
    AttribueCodesPerso();
    AppliqueRenumJoueurs(m_RenumJoueursLus);
    AppliqueRenumArbitres(m_RenumArbitresLus);
    AppliqueRenumEntraineurs(m_RenumEntraineursLus);
}
