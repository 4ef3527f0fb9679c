/*
 * Holds the single AFX_EXTENSION_MODULE, created on the first call and shared by reference.
 */
#include "records/WallModule.h"

AFX_EXTENSION_MODULE& WallExtensionModule() {
    static AFX_EXTENSION_MODULE state;
    return state;
}
