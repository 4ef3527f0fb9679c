#pragma once

// Status codes, open modes and the basic integer and character types of the host.

#include <cstdint>

#include "corvane_export.h"

using ACHAR = wchar_t;

namespace AcTypes {
using Boolean = bool;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Int64 = std::int64_t;
using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
constexpr bool kFalse = false;
constexpr bool kTrue = true;
}  // namespace AcTypes

namespace AcDb {
enum ErrorStatus : int {
    eOk = 0,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eOutOfMemory = 5,
    eInvalidOpenState = 8,
    eHandleInUse = 10,
    eUnknownHandle = 13,
    eNullObjectPointer = 15,
    eNullObjectId = 16,
    eEndOfFile = 20,
    eKeyNotFound = 22,
    eDuplicateKey = 23,
    eDuplicateRecordName = 24,
    eInvalidIndex = 25,
    eNotInDatabase = 30,
    eAlreadyInDb = 31,
    eWrongDatabase = 32,
    eWasErased = 33,
    eObjectToBeDeleted = 36,
    eWasOpenForRead = 37,
    eWasOpenForWrite = 38,
    eWasNotOpen = 40,
    eNotOpenForWrite = 42,
    eNotThatKindOfClass = 46,
    eInvalidDxfCode = 50,
    eBadDxfSequence = 52,
    eFilerError = 60,
    eInvalidExtents = 61,
    eDegenerateGeometry = 62,
    eNoDatabase = 63,
};
}  // namespace AcDb

namespace AcDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };
// What a filer is for: copies (clone, deep clone), undo snapshots, files.
enum FilerType { kFileFiler = 0, kCopyFiler = 1, kUndoFiler = 2, kDeepCloneFiler = 3 };
}  // namespace AcDb

// A short English name of a status, for messages ("eWasOpenForRead").
CV_EXPORT const wchar_t* errorStatusText(AcDb::ErrorStatus status);
