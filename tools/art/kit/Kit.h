#pragma once

// Everything that a file of pictures needs.

#include "kit/Canvas.h"
#include "kit/Gallery.h"
#include "kit/Lettering.h"
#include "kit/Noise.h"
#include "kit/Palette.h"
#include "kit/Shape.h"
