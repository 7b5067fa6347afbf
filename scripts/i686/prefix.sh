# Guest job run once while the image is built: drops the package cache and makes the 32-bit Wine
# prefix, closed off from the home folder like scripts/wine-run's (the user's folders are the
# prefix's own, no menu mirroring).
apt-get clean
export WINEPREFIX=/root/.wine WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
echo "GUEST: $(uname -srm); $(wine --version)"
wine wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d '' /f >/dev/null
wineserver -w
for f in "$WINEPREFIX"/drive_c/users/*/*; do if [ -L "$f" ]; then rm "$f" && mkdir "$f"; fi; done
fstrim / >/dev/null 2>&1
[ -f "$WINEPREFIX/system.reg" ] && touch "$WINEPREFIX/orvanta-prefix-made" && echo "GUEST: prefix made"
sync
