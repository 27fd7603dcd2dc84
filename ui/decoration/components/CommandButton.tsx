// A button bound to one row of the operations table.
import { commandLabel, commands, type Command, type CommandId } from '../commands';
import type { DecorationState } from '../state';
import { CommandIcon } from './icons';

interface Props {
  id: CommandId;
  state: DecorationState;
  run(id: CommandId): void;
  iconSize?: number;
  className?: string;
  title?: string;
  /** Shown instead of the label (the zoom's icon buttons). */
  iconOnly?: boolean;
}

export function CommandButton({ id, state, run, iconSize = 18, className, title, iconOnly }: Props) {
  const command: Command = commands[id];
  const label = commandLabel(command, state);
  return (
    <button
      type="button"
      className={className}
      title={title}
      aria-label={iconOnly ? label : undefined}
      disabled={!command.enabled(state)}
      onClick={() => run(id)}
    >
      <CommandIcon name={command.icon} size={iconSize} />
      {iconOnly ? null : label}
    </button>
  );
}
