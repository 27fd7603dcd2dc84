import { Download, FolderOpen, Plus, Save } from 'lucide-react';
import { memo } from 'react';
import { exportButtonText } from '../../shell/exportAction';
import type { Theme } from '../../shell/theme';

interface Props {
  theme: Theme;
  onTheme(): void;
  onIdentity(): void;
  onWedding(): void;
  projectName: string;
  onProjectName(name: string): void;
  busy: boolean;
  onNew(): void;
  onOpen(): void;
  onSave(): void;
  onExport(): void;
}

export const TopBar = memo(function TopBar(props: Props) {
  return (
    <header className="topbar">
      <div className="brand">
        <span className="brand-mark">✿</span>
        <strong>KADRELLE</strong>
      </div>
      <button type="button" className="identity-entry" onClick={props.onIdentity}>
        ▦ Photos d’identité
      </button>
      <button type="button" className="identity-entry" onClick={props.onWedding}>
        ❀ Faire-part mariage
      </button>
      <label className="project-name">
        Projet
        <input
          type="text"
          aria-label="Nom du projet"
          value={props.projectName}
          onChange={(e) => props.onProjectName(e.target.value)}
        />
      </label>
      <div className="top-actions">
        <button type="button" className="ghost" onClick={props.onNew}>
          <Plus size={17} />
          Nouveau
        </button>
        <button type="button" className="ghost" title="Mode clair ou sombre" onClick={props.onTheme}>
          {props.theme === 'light' ? '☾ Sombre' : '☀ Jour'}
        </button>
        <button type="button" className="ghost" title="Ouvrir un projet" onClick={props.onOpen}>
          <FolderOpen size={18} />
          Ouvrir
        </button>
        <button type="button" className="ghost" title="Enregistrer le projet" onClick={props.onSave}>
          <Save size={18} />
          Enregistrer
        </button>
        <span className="divider" />
        <button type="button" className="export" disabled={props.busy} onClick={props.onExport}>
          <Download size={18} />
          {exportButtonText(props.busy, 'Exporter')}
        </button>
      </div>
    </header>
  );
});
