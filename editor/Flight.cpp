#include "Flight.h"

MirnEditor::Flight::Flight (MirnProcessor& owner) : processor (owner) { setName ("Flight path"); }
void MirnEditor::Flight::refresh() {}
