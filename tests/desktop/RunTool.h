#pragma once

#include <QString>
#include <QStringList>

// Runs PROGRAM with ARGUMENTS to its end: empty when it succeeded, otherwise what it printed
// (or that it could not be run), for a test's failure message.
QString toolComplaints(const QString& program, const QStringList& arguments);
