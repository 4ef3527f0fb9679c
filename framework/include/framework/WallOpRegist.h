#pragma once

// Registration of the wall and strip-footing operations with the kernel's operation registry
// and its delete command. Registering again returns the object already registered;
// unregistering withdraws the object (a null one when none) and deletes it.

class CGjOp;

namespace WallOp {

CGjOp* RegistWallOp();    // kind 0
void UnRegistWallOp();
CGjOp* RegistTJOp();      // kind 3
void UnRegistTJOp();

}  // namespace WallOp
