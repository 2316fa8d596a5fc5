/*
 * Keeps the processor by reference, so the processor must outlive the panel.
 */
#include "SequencePanel.h"

SequencePanel::SequencePanel (MirnProcessor& owner) : processor (owner) {}
void SequencePanel::refresh() {}
