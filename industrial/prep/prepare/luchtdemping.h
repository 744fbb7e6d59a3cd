#pragma once
// The air absorption per octave band: the built-in values unless the input
// gave its own.
void luchtdemping();
