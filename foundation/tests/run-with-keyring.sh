#!/bin/sh
# Runs a test program on a private session bus with a fresh gnome-keyring, whose login keyring is
# created and unlocked with a known password. Home, data, config and runtime folders are
# temporary, so the user's own keyring is never touched.
set -eu
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT INT TERM
export HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config" \
    XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/run" LG_KEYRING_TEST=1
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
status=0
dbus-run-session -- sh -c '
    printf %s "lg-test-keyring" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    exec "$@"' keyring "$@" || status=$?
exit $status
