#include "platform/render/Texture2D.h"
