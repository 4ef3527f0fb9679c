#include "dbaccess/CDataOP.h"

#include "NamedRecord.h"

namespace QDData_Im {

namespace {
// Each value is an index item followed by one item of its kind.
constexpr int kCodeIndex = 90;
constexpr int kCodeInt = 91;
constexpr int kCodeDouble = 40;
constexpr int kCodeId = 330;

template <typename V>
std::map<int, V> Decode(const AcDbTypedValueList& items) {
    std::map<int, V> values;
    for (size_t i = 0; i + 1 < items.size(); i += 2) {
        if (items[i].code() != kCodeIndex) break;
        const int index = static_cast<int>(items[i].asInt());
        const AcDbTypedValue& v = items[i + 1];
        if (v.code() == kCodeInt) values[index] = static_cast<int>(v.asInt());
        else if (v.code() == kCodeDouble) values[index] = v.asDouble();
        else if (v.code() == kCodeId) values[index] = v.asHandle();
    }
    return values;
}

template <typename V>
AcDbTypedValueList Encode(const std::map<int, V>& values) {
    AcDbTypedValueList items;
    for (const auto& [index, value] : values) {
        items.emplace_back(kCodeIndex, index);
        if (const int* i = std::get_if<int>(&value)) items.emplace_back(kCodeInt, *i);
        else if (const double* d = std::get_if<double>(&value)) items.emplace_back(kCodeDouble, *d);
        else items.emplace_back(kCodeId, std::get<AcDbHandle>(value));
    }
    return items;
}
}  // namespace

CDataOP::CDataOP(const CString& recordName, AcDbDatabase* db)
    : m_name(recordName), m_db(db ? db : acdbHostApplicationServices()->workingDatabase()) {}

int CDataOP::GetDataFromObj(const AcDbObjectId& id) {
    m_values.clear();
    AcDbTypedValueList items;
    if (cvdb::ReadNamedRecord(id, m_name, items) != AcDb::eOk) return 0;
    m_values = Decode<Value>(items);
    return 1;
}

int CDataOP::GetInt(int index, int& value, bool) const {
    const auto it = m_values.find(index);
    if (it == m_values.end() || !std::holds_alternative<int>(it->second)) return 0;
    value = std::get<int>(it->second);
    return 1;
}

int CDataOP::GetDouble(int index, double& value, bool) const {
    const auto it = m_values.find(index);
    if (it == m_values.end() || !std::holds_alternative<double>(it->second)) return 0;
    value = std::get<double>(it->second);
    return 1;
}

int CDataOP::GetObjId(int index, AcDbObjectId& value, bool) const {
    const auto it = m_values.find(index);
    if (it == m_values.end() || !std::holds_alternative<AcDbHandle>(it->second)) return 0;
    AcDbObjectId id;
    if (m_db->getAcDbObjectId(id, std::get<AcDbHandle>(it->second)) != AcDb::eOk) return 0;
    value = id;
    return 1;
}

int CDataOP::SetDataToObj(const AcDbObjectId& id) {
    AcDbTypedValueList items;
    const AcDb::ErrorStatus read = cvdb::ReadNamedRecord(id, m_name, items);
    if (read != AcDb::eOk && read != AcDb::eKeyNotFound) return read;
    std::map<int, Value> merged = read == AcDb::eOk ? Decode<Value>(items) : std::map<int, Value>{};
    for (const auto& [index, value] : m_values) merged[index] = value;
    return cvdb::WriteNamedRecord(id, m_name, Encode(merged));
}

}  // namespace QDData_Im
