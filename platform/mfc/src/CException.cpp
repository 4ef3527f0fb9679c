#include "mfc/CException.h"

void CException::Delete() {
    if (m_autoDelete) delete this;
}

void AfxThrowInvalidArgException() {
    static CInvalidArgException instance(false);
    throw static_cast<CException*>(&instance);
}

void AfxThrowResourceException() {
    static CResourceException instance(false);
    throw static_cast<CException*>(&instance);
}
