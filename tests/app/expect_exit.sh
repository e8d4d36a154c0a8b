#!/bin/sh
# expect_exit.sh CODE PATTERN COMMAND...: runs the command and passes when it exits with CODE and its
# output (standard output and error together) matches the extended regular expression PATTERN.
# The run gets a fresh data directory of its own, so that nothing stored before (preferences,
# bindings, saves) changes what it does, and it stores nothing in a player's directory.
code=$1
pattern=$2
shift 2
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -ne "$code" ]; then
  echo "expect_exit: exit status $status, expected $code" >&2
  exit 1
fi
if ! printf '%s\n' "$output" | grep -Eq -- "$pattern"; then
  echo "expect_exit: no output line matches: $pattern" >&2
  exit 1
fi
