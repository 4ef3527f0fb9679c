#pragma once

// The tables of a project file, how a model is written into an empty file and read back.

#include <sqlite3.h>

#include "ProjectModel.h"

namespace cvproj {

// Creates the tables and writes the model (call inside a transaction).
void WriteNewProject(sqlite3* db, const ProjectModel& model);

// Why a file is refused; empty when it is a project of this schema version.
std::wstring CheckSchema(sqlite3* db);

// Reads the whole project (call inside a transaction).
ProjectModel ReadProject(sqlite3* db);

}  // namespace cvproj
