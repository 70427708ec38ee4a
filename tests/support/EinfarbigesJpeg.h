#pragma once

#include <QByteArray>

// A baseline JPEG of one colour at any size, written by hand: 4:2:0 like a camera's, but every
// block after the first carries no coefficient, so a 100-megapixel file is about 600 KB and takes
// milliseconds to make (a painted QImage of that size would take 400 MB and seconds to encode,
// much more under valgrind). The decoder does the full work: every block is read.
QByteArray einfarbigesJpeg(int breite, int hoehe, int rot, int gruen, int blau);
