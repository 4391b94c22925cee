#pragma once

// A name typed in place in a tree belongs to that name: Enter stores it and
// Escape takes the old one back, and neither reaches the window's Valider or
// Annuler buttons.

class QTreeWidget;

// Lives as long as the tree's window.
void GardeNomEnCours(QTreeWidget& arbre);
