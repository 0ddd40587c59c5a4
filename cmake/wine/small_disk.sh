#!/bin/sh
# small_disk.sh up|down <wine folder> <drive letter> <KiB>
#
# up:   mounts a tmpfs of that size on <wine folder>/small_<letter> and maps
#       the drive letter of the test prefix to it, so that Windows tests can
#       fill a disk. Mounting needs root; without it the drive is not made
#       and the tests that need it skip.
# down: removes the drive and unmounts the disk.
set -u
what=${1:-}
dir=${2:-}
letter=${3:-}
kib=${4:-64}
if [ -z "$dir" ] || [ -z "$letter" ] || { [ "$what" != up ] && [ "$what" != down ]; }; then
  echo "usage: $0 up|down <wine folder> <drive letter> <KiB>" >&2
  exit 2
fi
mount_point="$dir/small_$letter"
link="$dir/prefix/dosdevices/$letter:"
rm -f "$link"
if mountpoint -q "$mount_point" 2>/dev/null; then umount -l "$mount_point"; fi
[ "$what" = down ] && exit 0

mkdir -p "$mount_point"
if mount -t tmpfs -o "size=${kib}k,mode=0777" tmpfs "$mount_point" 2>/dev/null; then
  ln -s "$mount_point" "$link"
  echo "drive $letter: is a disk of $kib KiB"
else
  echo "no small disk here (mounting needs root): the tests that need one skip"
fi
