# Sourced by the measuring scripts: the rest of the script runs on the X display there is, or
# on an Xvfb of its own when there is none, with Qt's xcb platform, as on a pupil's desktop.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
