/*
 * Fills a list box with the players of a list, each item packed as a leading byte, the id in four
 * hex digits, a kind byte and the label. Optional heading items come first, and with sansUtilises
 * the players whose Drapeau is set are left out.
 */
#include "controls/RemplitListeJoueurs.h"

#include "base/Utilities.h"
#include "base/oTraducteur.h"
#include "controls/EditionFond.h"
#include "model/Joueurs.h"

namespace {

constexpr char GenreJoueur = '\x01';
constexpr char GenreEntete = '\x04';

std::string Element(int id, char genre, const std::string& texte)
{
    return std::string(1, '\x01') + IntToHex4(id) + std::string(1, genre) + texte;
}

} // namespace

void RemplitListeJoueurs(const TListeJoueur& liste, TListe& boite, bool avecEntetes, bool sansUtilises)
{
    boite.Vide();
    if (avecEntetes) {
        boite.Ajoute(Element(0xFFFE, GenreEntete, Traduit(532)));
        boite.Ajoute(Element(0xFFFD, GenreEntete, Traduit(533)));
        boite.Ajoute(Element(0xFFFF, GenreEntete, "-------------------"));
    }
    for (int i = 0; i < liste.Nombre(); ++i) {
        const TChoixJoueur* choix = liste.Get(i);
        // Null entries are skipped, so the box may hold fewer items than Nombre().
        if (choix == nullptr || (sansUtilises && choix->Drapeau != 0))
            continue;
        boite.Ajoute(Element(choix->GetNumero(), GenreJoueur, choix->Libelle));
    }
}
