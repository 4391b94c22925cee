#pragma once

// In a page that scrolls, the wheel turned over a box the user has not
// entered scrolls the page and leaves the box as it was: a user scrolling
// down a page never meant to change the choices the cursor passes over. A box
// the user clicked into or tabbed to takes the wheel as usual; one the focus
// reached otherwise (a tab switched, a box hidden, the program) does not.

class QWidget;

// Applies the rule to every box inside Zone (a scrolling area or the page
// holding it), the boxes created in it later included.
void MoletteAuxBoitesVisees(QWidget& Zone);
