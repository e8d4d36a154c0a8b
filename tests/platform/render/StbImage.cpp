// The PNG decoder the texture and screenshot tests check their bytes with.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
