#pragma once

#include <QString>

class QWidget;

// A modal message with an OK button only and the application title as caption.
void ShowTebrixMessage(QWidget* parent, const QString& text);
