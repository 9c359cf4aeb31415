// The OpenGL ES 3.0 API, the one GL the front end uses: the same calls run on phones and in WebGL2.
// Only the front end's sources include this; its public headers never do.
#pragma once

#include <GLES3/gl3.h>
