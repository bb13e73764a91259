#pragma once

namespace dornavo::help {

// What Qt WebEngine needs of the process, met when the help viewer is loaded
// (it may also run earlier, before or after the QApplication exists; running
// it again does nothing more):
// - when the process runs as root (effective uid 0), Chromium's sandbox
//   switched off for this process and its helper processes
//   (QTWEBENGINE_DISABLE_SANDBOX=1), since Chromium refuses to start as root
//   with it. Ordinary users keep the sandbox;
// - once a QGuiApplication exists, the OpenGL context that the web engine
//   shares its drawing through (Qt::AA_ShareOpenGLContexts), made now if the
//   application did not make it at its start (kept even where OpenGL is not
//   available, as the web engine itself does). Making it at start-up would
//   load the OpenGL driver into every session, help or none.
void PrepareWebEngine();

} // namespace dornavo::help
