#pragma once

namespace dornavo::help {

// What the help view needs before the QApplication is constructed: shared
// OpenGL contexts and the OpenGL scene graph, as Qt WebEngine expects; and,
// when the process runs as root (effective uid 0), Chromium's sandbox switched
// off for this process and its helper processes
// (QTWEBENGINE_DISABLE_SANDBOX=1), since Chromium refuses to start as root
// with it. Ordinary users keep the sandbox.
void PrepareWebEngine();

} // namespace dornavo::help
