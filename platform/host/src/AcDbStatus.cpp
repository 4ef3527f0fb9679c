/*
 * Maps a status code to a wide string literal spelling its enumerator; the text has static
 * storage, so callers never free it.
 */
#include "host/AcDbStatus.h"

const wchar_t* errorStatusText(AcDb::ErrorStatus status) {
    switch (status) {
// One name yields both label and text, so they cannot drift apart: CV_STATUS(eOk) becomes case
// AcDb::eOk returning L"eOk".
#define CV_STATUS(name) case AcDb::name: return L## #name;
        CV_STATUS(eOk) CV_STATUS(eNotApplicable) CV_STATUS(eInvalidInput) CV_STATUS(eOutOfMemory)
        CV_STATUS(eInvalidOpenState) CV_STATUS(eHandleInUse) CV_STATUS(eUnknownHandle) CV_STATUS(eNullObjectPointer)
        CV_STATUS(eNullObjectId) CV_STATUS(eEndOfFile) CV_STATUS(eKeyNotFound) CV_STATUS(eDuplicateKey)
        CV_STATUS(eDuplicateRecordName) CV_STATUS(eInvalidIndex) CV_STATUS(eNotInDatabase) CV_STATUS(eAlreadyInDb)
        CV_STATUS(eWrongDatabase) CV_STATUS(eWasErased) CV_STATUS(eObjectToBeDeleted) CV_STATUS(eWasOpenForRead)
        CV_STATUS(eWasOpenForWrite) CV_STATUS(eWasNotOpen) CV_STATUS(eNotOpenForWrite) CV_STATUS(eNotThatKindOfClass)
        CV_STATUS(eInvalidDxfCode) CV_STATUS(eBadDxfSequence) CV_STATUS(eFilerError) CV_STATUS(eInvalidExtents)
        CV_STATUS(eDegenerateGeometry) CV_STATUS(eNoDatabase)
#undef CV_STATUS
    }
    // Catches values without a case above, such as an integer cast to the enum.
    return L"unknown status";
}
