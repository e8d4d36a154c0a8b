#!/bin/sh
# expect_exit.sh CODE PATTERN COMMAND...: runs the command and passes when it exits with CODE and its
# output (standard output and error together) matches the extended regular expression PATTERN.
code=$1
pattern=$2
shift 2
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
