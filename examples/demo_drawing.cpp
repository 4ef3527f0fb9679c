// Builds a few plan points in memory and prints them: the smallest run of the stand-in layer.
#include <cstdio>

#include "host/AcArray.h"

int main() {
    AcGePoint3dArray corners{{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}};
    double perimeter = 0.0;
    for (int i = 0; i < corners.length(); ++i)
        perimeter += corners[i].distanceTo(corners[(i + 1) % corners.length()]);
    std::printf("room of %d corners, perimeter %.1f\n", corners.length(), perimeter);
    return 0;
}
